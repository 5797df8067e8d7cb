#pragma once
// The base of every record. It holds the envelope members (left at their
// defaults for the whole run) and the `compressed` flag, which heads every
// record's codec form as one byte.
#include <optional>
#include <string>
#include <string_view>

#include "profile/IContent.h"

namespace game {

class AbstractContent : public IContent {
 public:
  void serialize(ByteWriter& writer) const override;
  void serializeHeader(ByteWriter& writer) const final;
  void deserialize(ByteReader& reader) override;
  void deserialize(BinaryReader2& reader) override;
  void copyFrom(const IContent* source) override;
  void setTopic(int64_t topic) final { topicId_ = topic; }
  int32_t getMaxDataSize() const final { return 0; }
  std::shared_ptr<IContent> NewInstance() const override { return nullptr; }
  void copyConnection(const IContent& source) override;
  ContentUuid getUUID() const final { return uuid_; }
  int64_t getTopicId() const final { return topicId_; }
  int64_t getEventId() const final { return eventId_; }
  int32_t getCommandId() const final { return commandId_; }
  std::optional<std::string> getPassword() const final { return passwordForEncryption_; }

  void setUUID(const ContentUuid& id) { uuid_ = id; }
  void setEventId(int64_t value) { eventId_ = value; }
  void setCommandId(int32_t value) { commandId_ = value; }

  bool getCompressed() const { return compressed_; }
  // For the profile's save, which keeps every field of every record.
  void setCompressed(bool value) { compressed_ = value; }
  void setPassword(std::optional<std::string> value) { passwordForEncryption_ = std::move(value); }

  // Writes a text field: its UTF-8 byte count as an int, then the bytes.
  static void putString(std::string_view text, ByteWriter& writer);

 protected:
  AbstractContent() = default;
  AbstractContent(const AbstractContent&) = default;
  AbstractContent& operator=(const AbstractContent&) = default;

  void writeCompressed(ByteWriter& writer) const;
  void readCompressed(ByteReader& reader);

 private:
  ContentUuid uuid_{};
  int64_t topicId_ = 0;
  int64_t eventId_ = 0;
  int32_t commandId_ = 0;
  bool compressed_ = false;
  std::optional<std::string> passwordForEncryption_;
};

}  // namespace game
