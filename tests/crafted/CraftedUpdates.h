#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace lumadex::test {

// A glossary update file made to hurt the program that reads it, or a plain one to compare with. Each is written by
// code, so none is kept in the repository.
struct CraftedUpdate {
    const char* name;  // the file's name
    const char* fault; // what it tries
    bool large;        // over a few MB: written where a test needs it, never as a fuzzing seed
    std::function<void(const QString& path)> write;
};

// Every crafted update file, plain ones first.
const std::vector<CraftedUpdate>& CraftedUpdates();

// The recipe of that name; fails the calling test when there is none.
const CraftedUpdate& CraftedUpdateNamed(const QString& name);

// Writes the file into `folder` and returns its path.
QString WriteCraftedUpdate(const CraftedUpdate& update, const QString& folder);

} // namespace lumadex::test
