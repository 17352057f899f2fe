#pragma once

class QWidget;

namespace lumadex {

// At start-up, before any window reads them: takes what an earlier build kept in its program folder into the user's
// data folder, once. A goals.txt beside the program (or in lib/lumadex, where an earlier install put the whole
// program folder) is copied when the data folder has none; the old file is never moved or changed. The user is
// told once, when the copy is made, or why it could not be.
void moveInEarlierFiles(QWidget* owner = nullptr);

// Makes the user's data folder when the first window that writes there opens; a failure is left for the save that
// needs the folder to say.
void prepareUserDataFolder();

} // namespace lumadex
