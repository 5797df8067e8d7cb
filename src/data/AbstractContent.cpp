/*
 * Writes and reads the one-byte compressed flag and copies the envelope members between records.
 * The topic, event and command ids go out through serializeHeader alone, and neither deserialize
 * reads them back. Copying makes an envelope only when there is something to store; one that
 * exists is overwritten, defaults included.
 */
#include "data/AbstractContent.h"

#include "data/BinaryReader2.h"
#include "data/ByteReader.h"
#include "data/ByteWriter.h"
#include "data/Utf8Text.h"

namespace game {

void AbstractContent::writeCompressed(ByteWriter& writer) const { writer.WriteBool(compressed_); }

void AbstractContent::readCompressed(ByteReader& reader) { compressed_ = reader.ReadBool(); }

void AbstractContent::serialize(ByteWriter& writer) const { writeCompressed(writer); }

void AbstractContent::serializeHeader(ByteWriter& writer) const {
  writer.WriteInt64(getTopicId());
  writer.WriteInt64(getEventId());
  writer.WriteInt32(getCommandId());
}

void AbstractContent::deserialize(ByteReader& reader) { readCompressed(reader); }

void AbstractContent::deserialize(BinaryReader2& reader) { readCompressed(reader); }

void AbstractContent::copyFrom(const IContent* source) {
  if (source == nullptr) return;
  copyConnection(*source);
  std::optional<std::string> password = source->getPassword();
  // An existing envelope takes even an absent password, so a stale one is cleared; with neither,
  // no envelope is made.
  if (password || envelope_) envelope().passwordForEncryption = std::move(password);
}

void AbstractContent::copyConnection(const IContent& source) {
  ContentUuid id = source.getUUID();
  int64_t topic = source.getTopicId(), event = source.getEventId();
  int32_t command = source.getCommandId();
  // Defaults onto defaults: nothing to keep.
  if (!envelope_ && id == ContentUuid{} && topic == 0 && event == 0 && command == 0) return;
  Envelope& e = envelope();
  e.uuid = id;
  e.topicId = topic;
  e.eventId = event;
  e.commandId = command;
}

void AbstractContent::putString(std::string_view text, ByteWriter& writer) {
  if (Utf8Text::IsValid(text)) {
    writer.WriteInt32(static_cast<int32_t>(text.size()));
    writer.WriteBytes(text);
    return;
  }
  // Bytes that are not UTF-8 go out as U+FFFD, as the reader would see them.
  std::string clean = Utf8Text::Sanitize(text);
  // Counted after the replacement, which can change the length: a lone 0xFF becomes three bytes,
  // so the count is 3, not 1.
  writer.WriteInt32(static_cast<int32_t>(clean.size()));
  writer.WriteBytes(clean);
}

}  // namespace game
