#pragma once

class QWidget;

namespace lumadex {

// At start-up, before any window reads them: takes what an earlier build kept in its program folder into the user's
// data folder, once. A goals.txt beside the program (or in lib/lumadex, where an earlier install put the whole
// program folder) is copied when the data folder has none; so are the rows of a tarot.dll there that the shipped
// glossary lacks (the terms the user merged), when the data folder has no merged terms. The old files are never
// moved or changed. The user is told once, when a copy is made, or why it could not be.
void moveInEarlierFiles(QWidget* owner = nullptr);

// Makes the user's data folder when the first window that writes there opens; a failure is left for the save that
// needs the folder to say.
void prepareUserDataFolder();

} // namespace lumadex
