#pragma once

namespace lumadex {

class GlossaryWindow;

// Checks the connection and shows the browser window, opening the glossary window first when it is not showing.
void OpenGlossary();

// The glossary window once it has been made (it may be hidden after Back), or nullptr.
GlossaryWindow* CurrentGlossaryWindow();

// Puts OpenGlossary into the navigation record.
void InstallGlossaryNavigation();

} // namespace lumadex
