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
  writer.WriteInt64(topicId_);
  writer.WriteInt64(eventId_);
  writer.WriteInt32(commandId_);
}

void AbstractContent::deserialize(ByteReader& reader) { readCompressed(reader); }

void AbstractContent::deserialize(BinaryReader2& reader) { readCompressed(reader); }

void AbstractContent::copyFrom(const IContent* source) {
  if (source == nullptr) return;
  copyConnection(*source);
  passwordForEncryption_ = source->getPassword();
  envelopeTouched_ = true;
}

void AbstractContent::copyConnection(const IContent& source) {
  uuid_ = source.getUUID();
  topicId_ = source.getTopicId();
  eventId_ = source.getEventId();
  commandId_ = source.getCommandId();
  envelopeTouched_ = true;
}

void AbstractContent::putString(std::string_view text, ByteWriter& writer) {
  if (Utf8Text::IsValid(text)) {
    writer.WriteInt32(static_cast<int32_t>(text.size()));
    writer.WriteBytes(text);
    return;
  }
  // Bytes that are not UTF-8 go out as U+FFFD, as the reader would see them.
  std::string clean = Utf8Text::Sanitize(text);
  writer.WriteInt32(static_cast<int32_t>(clean.size()));
  writer.WriteBytes(clean);
}

}  // namespace game
