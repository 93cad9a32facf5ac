#pragma once
// A written report saved under another name, with its chart pictures.
#include <QString>

namespace korvel {

// Copies the report at from to to. Chart pictures it shows (from's name + "_chartN.svg") are
// copied beside the copy, named after it, and the copy points at them, so that it keeps its
// charts when the original goes. Every file is saved atomically. False when the report is
// larger than maxBytes or a file cannot be read or written.
bool CopyReport(const QString& from, const QString& to, qint64 maxBytes);

}  // namespace korvel
