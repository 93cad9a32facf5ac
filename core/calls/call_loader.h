#pragma once
// Reading call database files into the store: whole 64-byte records, rated and tested for
// visibility in one pass, with progress every 500 records.
#include "core/calls/call_store.h"

#include <QString>
#include <QStringList>

namespace korvel {

class Progress;

// What loading does with each call; both functions are called from several threads at once
// on different calls.
class CallProcessor {
public:
    virtual ~CallProcessor() = default;
    // Classifies and costs a freshly decoded call.
    virtual void Rate(CallRecord& call) const = 0;
    // The visibility test: true when the call belongs in the visible set.
    virtual bool Accept(const CallRecord& call) const = 0;
};

// Progress and Escape are looked at between chunks of this many records: each thread's share
// passes in well under a second even on a busy core, and more threads get larger chunks, so
// they rarely wait for each other at a chunk's end.
uint32_t LoadChunkRecords();

enum LoadResult {
    kLoadOk = 0,
    kLoadCannotOpen = 1,
    kLoadCorrupt = 2
};

// Appends the records of a call file to the store. With refresh, only the records beyond
// those already read from the store's last file are read; a file that became shorter is read
// again from its start. 0 success, 1 cannot open, 2 bad length, short read, no memory or the
// user cancelled. Records read before a failure stay. Escape stops at a multiple of 500.
int LoadCallFile(CallStore& store, const QString& path, bool refresh,
                 const CallProcessor& processor, Progress& progress);

// Makes room for every record of these files at once, so loading them one after another fills
// the store in place instead of copying it per file. Files LoadCallFile would refuse add
// nothing; running out of memory here is left for LoadCallFile to report.
void ReserveForCallFiles(CallStore& store, const QStringList& paths);

}  // namespace korvel
