#include "platform/storage/preference_file.h"

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "platform/storage/data_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

constexpr int kLockWaitMilliseconds = 50;  ///< For a second copy of the game to finish its save.
/// Pages of the write-ahead log after which a save folds it back into the database: every save, so that the log
/// holds one save's pages (a few of 4 KiB), and the next save reuses them.
constexpr int kLogFoldPages = 1;
constexpr int kLogLimitBytes = 64 * 1024;  ///< What a folded log may keep for reuse; a bigger one is cut back.
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm"};
constexpr const char* kSchema =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY, value, checksum INTEGER NOT NULL) WITHOUT ROWID";

fs::path withSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

int check(int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    // The statements are fixed, so a plain error means that the table is not what it should be.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
        throw DamagedFile(sqlite3_errstr(status));
    }
    if (status == SQLITE_READONLY || status == SQLITE_CANTOPEN || status == SQLITE_PERM || status == SQLITE_AUTH) {
        throw UnwritableFile(sqlite3_errstr(status));
    }
    throw std::runtime_error(sqlite3_errstr(status));
}

Database open(const std::string& name, int flags) {
    sqlite3* handle = nullptr;
    const int status = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    Database database(handle, sqlite3_close);
    check(status);
    sqlite3_busy_timeout(handle, kLockWaitMilliseconds);
    return database;
}

/// Reads without locks or a journal, neither of which can be made in a folder that cannot be written.
Database openImmutable(const fs::path& path) {
    std::string uri = "file:";
    for (const unsigned char byte : path.string()) uri += fmt::format("%{:02x}", byte);
    return open(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

void execute(const Database& database, const char* sql) {
    check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

Statement prepare(const Database& database, const char* sql) {
    sqlite3_stmt* handle = nullptr;
    check(sqlite3_prepare_v2(database.get(), sql, -1, &handle, nullptr));
    return {handle, sqlite3_finalize};
}

bool step(const Statement& statement) {
    return check(sqlite3_step(statement.get())) == SQLITE_ROW;
}

/// SQLite checks its own structure but not the values in it, so each row carries an FNV-1a hash.
std::int64_t checksum(const std::string& key, const PreferenceValue& value) {
    // Adding zero drops the sign of a negative zero, which the database need not keep.
    const float* number = std::get_if<float>(&value);
    const std::string text = number ? std::to_string(std::isnan(*number) ? 0 : std::bit_cast<int>(*number + 0.0f))
                                    : std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    std::uint32_t hash = 2166136261;
    for (const unsigned char byte : fmt::format("{}:{}:{}", key, value.index(), text)) hash = (hash ^ byte) * 16777619;
    return hash;
}

std::string textColumn(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

PreferenceValue valueColumn(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(row.get(), column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(row.get(), column));
        case SQLITE_NULL:  // How SQLite stores not-a-number.
            return NAN;
        default:
            return textColumn(row, column);
    }
}

void bindValue(const Statement& statement, int index, int value) {
    check(sqlite3_bind_int(statement.get(), index, value));
}

void bindValue(const Statement& statement, int index, float value) {
    check(sqlite3_bind_double(statement.get(), index, value));
}

void bindValue(const Statement& statement, int index, const std::string& value) {
    check(sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void putRow(const Database& database, const std::string& key, const PreferenceValue& value) {
    const Statement statement = prepare(database, "REPLACE INTO preferences VALUES (?, ?, ?)");
    bindValue(statement, 1, key);
    std::visit([&](const auto& held) { bindValue(statement, 2, held); }, value);
    check(sqlite3_bind_int64(statement.get(), 3, checksum(key, value)));
    step(statement);
}

void deleteRow(const Database& database, const std::string& key) {
    const Statement statement = prepare(database, "DELETE FROM preferences WHERE key = ?");
    bindValue(statement, 1, key);
    step(statement);
}

PreferenceValues readRows(const Database& database) {
    const Statement verdict = prepare(database, "PRAGMA integrity_check");
    if (!step(verdict) || textColumn(verdict, 0) != "ok") throw DamagedFile("its structure is broken");

    PreferenceValues values;
    const Statement rows = prepare(database, "SELECT key, value, checksum FROM preferences");
    while (step(rows)) {
        const std::string key = textColumn(rows, 0);
        const PreferenceValue& value = values[key] = valueColumn(rows, 1);
        if (sqlite3_column_int64(rows.get(), 2) != checksum(key, value)) throw DamagedFile("a value is garbled");
    }
    return values;
}

}  // namespace

PreferenceValues PreferenceFile::read(const fs::path& path) {
    // SQLite would take an empty file for a new database, and delete its journal.
    if (fs::file_size(path) == 0) throw DamagedFile("it is empty");
    try {
        return readRows(open(path, SQLITE_OPEN_READONLY));
    } catch (const DamagedFile&) {
        throw;
    } catch (const std::runtime_error&) {
        // The file alone is the whole truth only when no journal holds later saves.
        const fs::path journal = withSuffix(path, kJournalSuffixes[0]);
        if (fs::exists(journal) && fs::file_size(journal) > 0) throw;
        return readRows(openImmutable(path));
    }
}

void PreferenceFile::create(const fs::path& path, const PreferenceValues& values) {
    const Database database = open(":memory:", SQLITE_OPEN_READWRITE);
    execute(database, kSchema);
    for (const auto& [key, value] : values) putRow(database, key, value);

    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> image(sqlite3_serialize(database.get(), "main", &size, 0),
                                                                sqlite3_free);
    if (!image) check(SQLITE_NOMEM);
    // A journal left by an earlier database would be replayed into this one.
    for (const char* suffix : kJournalSuffixes) fs::remove(withSuffix(path, suffix));
    replaceFile(path, {reinterpret_cast<const char*>(image.get()), static_cast<std::size_t>(size)});
}

fs::path PreferenceFile::setAside(const fs::path& path) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = withSuffix(path, fmt::format(".damaged-{}", number));
    }
    fs::rename(path, aside);
    for (const char* suffix : kJournalSuffixes) {
        if (fs::exists(withSuffix(path, suffix))) fs::rename(withSuffix(path, suffix), withSuffix(aside, suffix));
    }
    return aside;
}

PreferenceFile::PreferenceFile(const fs::path& path) : database_(open(path, SQLITE_OPEN_READWRITE)) {
    // With a write-ahead log, a durable save is one short append and one sync. Folding it back often keeps it within
    // pages that it reuses, so that a nearly full disk still takes the saves.
    execute(database_, fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; "
                                   "PRAGMA wal_autocheckpoint = {}; PRAGMA journal_size_limit = {}",
                                   kLogFoldPages, kLogLimitBytes)
                           .c_str());
}

void PreferenceFile::write(const std::set<std::string>& keys, const PreferenceValues& values) {
    execute(database_, "BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) {
            if (const auto found = values.find(key); found != values.end()) {
                putRow(database_, key, found->second);
            } else {
                deleteRow(database_, key);
            }
        }
        execute(database_, "COMMIT");
    } catch (...) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace platform
