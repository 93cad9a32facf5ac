/*
 * Packs a hand-over kind and text into the fixed record, and checks a received one. EncodeHandOver
 * starts from a zero-filled record, so the text is always followed by a NUL. DecodeHandOver
 * rejects, in this order, a wrong size, a text field without a NUL, and an unknown kind.
 */
#include "core/platform/hand_over_message.h"

#include <QtEndian>

#include <cstring>

namespace korvel {

bool IsHandOverKind(int kind) { return kind == kHandOverFromSecond || kind == kHandOverOwnStart; }

QByteArray EncodeHandOver(int kind, const QString& text)
{
    QByteArray record(kHandOverRecordBytes, '\0');
    qToLittleEndian<qint32>(kind, record.data());
    QByteArray utf8 = text.toUtf8();
    // For example, 300 UTF-8 bytes are cut to 259. If byte 259 is a continuation byte, the cut
    // moves back to where that character starts.
    if (utf8.size() > kHandOverTextBytes - 1) {
        qsizetype cut = kHandOverTextBytes - 1;
        // Step back over continuation bytes so no character is split.
        while (cut > 0 && (static_cast<uchar>(utf8[cut]) & 0xC0) == 0x80)
            --cut;
        utf8.truncate(cut);
    }
    std::memcpy(record.data() + 4, utf8.constData(), static_cast<size_t>(utf8.size()));
    return record;
}

HandOverMessage DecodeHandOver(QByteArrayView record)
{
    HandOverMessage message;
    if (record.size() != kHandOverRecordBytes)
        return message;
    const char* field = record.data() + 4;
    // The NUL is searched only within the text field, and the kind is read only once the record is
    // known to be terminated.
    const void* nul = std::memchr(field, '\0', kHandOverTextBytes);
    if (!nul) {
        message.check = HandOverCheck::kUnterminated;
        return message;
    }
    const int kind = qFromLittleEndian<qint32>(record.data());
    if (!IsHandOverKind(kind)) {
        message.check = HandOverCheck::kUnknownKind;
        return message;
    }
    message.check = HandOverCheck::kOk;
    message.kind = kind;
    message.text = QString::fromUtf8(field, static_cast<const char*>(nul) - field);
    return message;
}

}  // namespace korvel
