// Station record files: create mode (forecast and observation) and update
// mode on the same bytes.
#include "FuzzSupport.h"
#include "data/RecordFile.h"

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Sink sink;
    TimeSlotInfo info;
    StationList list;
    int count = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    ReadRecordBytes(list, QStringLiteral("fuzz.vhn"), bytes, static_cast<qint64>(size), count, 1, true, info, sink);
    if (count != list.Count()) std::abort(); // every record kept is counted
    ReadRecordBytes(list, QStringLiteral("fuzz.aon"), bytes, static_cast<qint64>(size), count, 72, false, info, sink);
    ReadRecordBytes(list, QStringLiteral("fuzz.aon"), bytes, static_cast<qint64>(size), count, 71, false, info, sink);
    ReadRecordBytes(list, QStringLiteral("fuzz.aon"), bytes, static_cast<qint64>(size), count, 0, false, info, sink);
    return 0;
}
