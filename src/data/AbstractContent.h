#pragma once
// The base of every record. It holds the envelope members (left at their
// defaults for the whole run) and the `compressed` flag, which heads every
// record's codec form as one byte.
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "data/IContent.h"

namespace game {

class AbstractContent : public IContent {
 public:
  void serialize(ByteWriter& writer) const override;
  void serializeHeader(ByteWriter& writer) const final;
  void deserialize(ByteReader& reader) override;
  void deserialize(BinaryReader2& reader) override;
  void copyFrom(const IContent* source) override;
  void setTopic(int64_t topic) final {
    topicId_ = topic;
    envelopeTouched_ = true;
  }
  int32_t getMaxDataSize() const final { return 0; }
  std::shared_ptr<IContent> NewInstance() const override { return nullptr; }
  void copyConnection(const IContent& source) override;
  ContentUuid getUUID() const final { return uuid_; }
  int64_t getTopicId() const final { return topicId_; }
  int64_t getEventId() const final { return eventId_; }
  int32_t getCommandId() const final { return commandId_; }
  std::optional<std::string> getPassword() const final { return passwordForEncryption_; }

  void setUUID(const ContentUuid& id) {
    uuid_ = id;
    envelopeTouched_ = true;
  }
  void setEventId(int64_t value) {
    eventId_ = value;
    envelopeTouched_ = true;
  }
  void setCommandId(int32_t value) {
    commandId_ = value;
    envelopeTouched_ = true;
  }

  bool getCompressed() const { return compressed_; }
  // True when any envelope member differs from its default.
  bool hasEnvelope() const {
    if (!envelopeTouched_) return false;  // the common case, checked on every saved record
    uint64_t id[2];
    std::memcpy(id, uuid_.data(), sizeof id);  // no library compare call
    return (id[0] | id[1]) != 0 || topicId_ != 0 || eventId_ != 0 || commandId_ != 0 ||
           passwordForEncryption_.has_value();
  }
  const std::optional<std::string>& password() const { return passwordForEncryption_; }
  // For the profile's save, which keeps every field of every record.
  void setCompressed(bool value) { compressed_ = value; }
  void setPassword(std::optional<std::string> value) {
    passwordForEncryption_ = std::move(value);
    envelopeTouched_ = true;
  }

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
  std::optional<std::string> passwordForEncryption_;
  // Kept last, next to the record's own fields that a save reads with them.
  bool compressed_ = false;
  // Set by every envelope setter: records never touched skip the envelope test.
  bool envelopeTouched_ = false;
};

}  // namespace game
