#pragma once

#include <QString>

namespace lumadex {

class Database;

// Why nothing can be stored in the open database `db`: "the file is read-only", or its folder is (a change needs a
// journal file beside the database). Empty when it can be written. The tool says it at the start, before the
// maintainer tries to store anything.
QString whyNotWritable(const Database& db);

} // namespace lumadex
