#pragma once

namespace lumadex {

class GlossaryWindow;

// Checks the connection and shows the browser window of `window`, making the glossary window first when it is null
// and starting it over when it was hidden by Back. Returns the window shown.
GlossaryWindow* OpenGlossary(GlossaryWindow* window);

} // namespace lumadex
