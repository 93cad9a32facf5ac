// A hand-over record arrives from any local process of the user: any bytes must give a result,
// and a record the decoder accepts must be one the encoder can write again.
#include "core/platform/hand_over_message.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using korvel::HandOverCheck;
    const QByteArrayView record(data, static_cast<qsizetype>(size));
    const korvel::HandOverMessage message = korvel::DecodeHandOver(record);
    if (message.check != HandOverCheck::kOk) {
        Check(message.kind == 0 && message.text.isEmpty());
        return 0;
    }
    Check(size == static_cast<size_t>(korvel::kHandOverRecordBytes));
    Check(korvel::IsHandOverKind(message.kind));
    const korvel::HandOverMessage again =
        korvel::DecodeHandOver(korvel::EncodeHandOver(message.kind, message.text));
    Check(again.check == HandOverCheck::kOk && again.kind == message.kind);
    return 0;
}
