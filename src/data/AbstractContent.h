#pragma once
// The base of every record. It holds the envelope members (left at their
// defaults for the whole run) and the `compressed` flag, which heads every
// record's codec form as one byte.
#include <cstring>
#include <memory>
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
  void setTopic(int64_t topic) final { envelope().topicId = topic; }
  int32_t getMaxDataSize() const final { return 0; }
  std::shared_ptr<IContent> NewInstance() const override { return nullptr; }
  void copyConnection(const IContent& source) override;
  ContentUuid getUUID() const final { return envelope_ ? envelope_->uuid : ContentUuid{}; }
  int64_t getTopicId() const final { return envelope_ ? envelope_->topicId : 0; }
  int64_t getEventId() const final { return envelope_ ? envelope_->eventId : 0; }
  int32_t getCommandId() const final { return envelope_ ? envelope_->commandId : 0; }
  std::optional<std::string> getPassword() const final { return password(); }

  void setUUID(const ContentUuid& id) { envelope().uuid = id; }
  void setEventId(int64_t value) { envelope().eventId = value; }
  void setCommandId(int32_t value) { envelope().commandId = value; }

  bool getCompressed() const { return compressed_; }
  // True when any envelope member differs from its default.
  bool hasEnvelope() const {
    if (!envelope_) return false;  // the common case, checked on every saved record
    const Envelope& e = *envelope_;
    uint64_t id[2];
    std::memcpy(id, e.uuid.data(), sizeof id);  // no library compare call
    return (id[0] | id[1]) != 0 || e.topicId != 0 || e.eventId != 0 || e.commandId != 0 ||
           e.passwordForEncryption.has_value();
  }
  const std::optional<std::string>& password() const {
    return envelope_ ? envelope_->passwordForEncryption : kNoPassword;
  }
  // For the profile's save, which keeps every field of every record.
  void setCompressed(bool value) { compressed_ = value; }
  void setPassword(std::optional<std::string> value) { envelope().passwordForEncryption = std::move(value); }

  // Writes a text field: its UTF-8 byte count as an int, then the bytes.
  static void putString(std::string_view text, ByteWriter& writer);

 protected:
  AbstractContent() = default;
  AbstractContent(const AbstractContent& other)
      : envelope_(other.envelope_ ? std::make_unique<Envelope>(*other.envelope_) : nullptr),
        compressed_(other.compressed_) {}
  AbstractContent& operator=(const AbstractContent& other) {
    if (this != &other) {
      envelope_ = other.envelope_ ? std::make_unique<Envelope>(*other.envelope_) : nullptr;
      compressed_ = other.compressed_;
    }
    return *this;
  }

  void writeCompressed(ByteWriter& writer) const;
  void readCompressed(ByteReader& reader);

 private:
  struct Envelope {
    ContentUuid uuid{};
    int64_t topicId = 0;
    int64_t eventId = 0;
    int32_t commandId = 0;
    std::optional<std::string> passwordForEncryption;
  };
  Envelope& envelope() {
    if (!envelope_) envelope_ = std::make_unique<Envelope>();
    return *envelope_;
  }
  static inline const std::optional<std::string> kNoPassword;

  // Made by the first envelope setter: a record never touched (every record
  // of a game) carries one pointer for the five members.
  std::unique_ptr<Envelope> envelope_;
  // Kept last, next to the record's own fields that a save reads with them.
  bool compressed_ = false;
};

}  // namespace game
