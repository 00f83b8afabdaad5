/*
 * Joins the record format to the files of the data folder, so that each stored object passes the
 * folder's path rules and the record's layout checks.
 */
#include "platform/storage/binary_records.h"

#include "platform/storage/data_folder.h"

namespace platform {

std::optional<std::vector<RecordValue>> loadBinaryRecord(std::string_view pathText, const RecordLayout& layout) {
    const std::optional<std::string> bytes = readDataPath(pathText, kMaxRecordBytes);
    if (!bytes) return std::nullopt;
    try {
        return readBinaryRecord(layout, *bytes);
    } catch (const RecordError& error) {
        // The reader knows only byte positions, so the path and class are added here.
        throw RecordError(
            fmt::format("{} holds no {}: {}", dataPath(pathText).string(), layout.className, error.what()));
    }
}

bool saveBinaryRecord(std::string_view pathText, const RecordLayout& layout, std::span<const RecordValue> values) {
    return writeDataPath(pathText, writeBinaryRecord(layout, values));
}

}  // namespace platform
