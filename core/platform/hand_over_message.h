#pragma once
// The record a second instance hands to the running one: the data kind (32 bits,
// little-endian) followed by the text, UTF-8, NUL-terminated, in 260 bytes.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace korvel {

inline constexpr int kHandOverFromSecond = 1;  // a second instance passes its arguments on
inline constexpr int kHandOverOwnStart = 2;    // the instance's own command line at its start
inline constexpr int kHandOverTextBytes = 260;
inline constexpr int kHandOverRecordBytes = 4 + kHandOverTextBytes;

bool IsHandOverKind(int kind);

// A text longer than 259 bytes is cut at a character boundary. Any kind is written, so a
// receiver's refusal can be tried.
QByteArray EncodeHandOver(int kind, const QString& text);

enum class HandOverCheck {
    kOk,
    kWrongSize,     // not exactly one record
    kUnterminated,  // no NUL inside the text field
    kUnknownKind,   // a well-formed record of a kind no one handles
};

struct HandOverMessage {
    HandOverCheck check = HandOverCheck::kWrongSize;
    int kind = 0;  // kind and text only when check is kOk
    QString text;
};

HandOverMessage DecodeHandOver(QByteArrayView record);

}  // namespace korvel
