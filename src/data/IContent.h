#pragma once
// The interface of every record, profile records and table rows alike: the
// field-ordered binary codec, a deep copy, a fresh instance of the same type
// and the envelope members (which nothing in the game sets).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace game {

class ByteWriter;
class ByteReader;
class BinaryReader2;

using ContentUuid = std::array<uint8_t, 16>;

class IContent {
 public:
  virtual ~IContent() = default;

  virtual void serialize(ByteWriter& writer) const = 0;
  virtual void serializeHeader(ByteWriter& writer) const = 0;
  virtual void deserialize(ByteReader& reader) = 0;
  virtual void deserialize(BinaryReader2& reader) = 0;
  // A deep copy of `source` when it is a record of this type; otherwise nothing.
  virtual void copyFrom(const IContent* source) = 0;
  virtual void setTopic(int64_t topic) = 0;
  virtual int32_t getMaxDataSize() const = 0;
  virtual std::shared_ptr<IContent> NewInstance() const = 0;
  virtual void copyConnection(const IContent& source) = 0;
  virtual ContentUuid getUUID() const = 0;
  virtual int64_t getTopicId() const = 0;
  virtual int64_t getEventId() const = 0;
  virtual int32_t getCommandId() const = 0;
  virtual std::optional<std::string> getPassword() const = 0;
};

}  // namespace game
