// The glossary's windows as a library of their own: the program loads it the first time the glossary opens, so
// only then does the web engine come into the process.
#include "glossary/EntryScheme.h"
#include "glossary/Glossary.h"
#include "glossary/GlossaryWindow.h"
#include "shell/GlossaryModule.h"

#include <QObject>

namespace lumadex {

class GlossaryPlugin : public QObject, public GlossaryModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LUMADEX_GLOSSARY_MODULE_IID)
    Q_INTERFACES(lumadex::GlossaryModule)
public:
    GlossaryPlugin() {
        // The web engine reads its schemes once, when its first object is made: none exists before this module.
        RegisterEntryScheme();
    }

    QWidget* openGlossary(QWidget* window, const GlossaryMoves& moves) override {
        if (auto* open = qobject_cast<GlossaryWindow*>(window))
            return OpenGlossary(open);
        GlossaryWindow* made = OpenGlossary(nullptr);
        connect(made, &GlossaryWindow::backRequested, made, moves.back);
        connect(made, &GlossaryWindow::aboutRequested, made, moves.about);
        connect(made, &GlossaryWindow::closed, made, moves.closed);
        return made;
    }
};

} // namespace lumadex

#include "GlossaryPlugin.moc"
