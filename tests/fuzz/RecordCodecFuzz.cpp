// The record codec of every record type. The first byte picks the type (its
// index in RecordTypes; the top bit picks the reader class), the rest is the
// record's codec form. What reads must
// write back to bytes that read to the same record; copies and texts must
// hold on whatever was read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <tuple>
#include <utility>
#include <stdexcept>
#include <vector>

#include "FuzzSetup.h"
#include "RecordTypes.h"
#include "data/BinaryReader2.h"
#include "data/ByteReader.h"
#include "data/ByteWriter.h"
#include "profile/ProfileSaveFormat.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Write(const game::IContent& record) {
  game::ByteWriter w;
  record.serialize(w);
  return w.Take();
}

template <class R>
void RoundTrip(std::span<const uint8_t> body, bool binaryReader2) {
  auto first = std::make_shared<R>();
  try {
    if (binaryReader2) {
      game::BinaryReader2 reader(body);
      first->deserialize(reader);
    } else {
      game::ByteReader reader(body);
      first->deserialize(reader);
    }
  } catch (const game::EndOfDataError&) {
    return;
  } catch (const game::SaveFormatError&) {
    return;
  } catch (const std::invalid_argument&) {  // negative lengths, repeated map keys
    return;
  }
  const Bytes written = Write(*first);
  auto second = std::make_shared<R>();
  game::ByteReader again(written);
  second->deserialize(again);
  if (again.Remaining() != 0 || Write(*second) != written || second->toString() != first->toString()) std::abort();

  // A copy takes the fields, not the records' head bytes (compressed flags),
  // so it shows the same text, and a copy of the copy writes the same bytes.
  auto copy = std::make_shared<R>();
  copy->copyFrom(first.get());
  auto copyOfCopy = std::make_shared<R>();
  copyOfCopy->copyFrom(copy.get());
  if (copy->toString() != first->toString() || Write(*copyOfCopy) != Write(*copy)) std::abort();
}

using Target = void (*)(std::span<const uint8_t>, bool);

template <size_t... I>
constexpr auto MakeTargets(std::index_sequence<I...>) {
  return std::array<Target, sizeof...(I)>{RoundTrip<std::tuple_element_t<I, fuzz::RecordTypes>>...};
}
constexpr auto kTypes = MakeTargets(std::make_index_sequence<std::tuple_size_v<fuzz::RecordTypes>>());
constexpr size_t kTypeCount = kTypes.size();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (fuzz::QuietEngine(), true);
  (void)ready;
  if (size == 0) return 0;
  const uint8_t pick = data[0];
  kTypes[(pick & 0x7f) % kTypeCount](std::span(data + 1, size - 1), (pick & 0x80) != 0);
  fuzz::AfterInput();
  return 0;
}
