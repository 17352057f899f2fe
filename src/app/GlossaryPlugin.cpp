// The glossary's windows as a library of their own: the program loads it the first time the glossary opens, so
// only then does the web engine come into the process.
#include "glossary/EntryBrowser.h"
#include "glossary/EntryScheme.h"
#include "glossary/Glossary.h"
#include "glossary/GlossaryWindow.h"
#include "platform/Version.h"
#include "shell/GlossaryModule.h"

#include <QObject>
#include <QUrl>

// Qt WebEngine's own start-up, exported by its library for programs that load it after their application object
// exists: it makes the OpenGL context the web views share and sets Qt::AA_ShareOpenGLContexts. The program does
// not set that attribute before its application object, because Qt then makes the context at once, and under
// software OpenGL that alone costs a start-up with no glossary some 60 MB and doubles its time to the first window.
// Qt says as much on the console the first time the glossary opens; the glossary works the same.
namespace QtWebEngineCore {
void initialize();
}

namespace lumadex {

class GlossaryPlugin : public QObject, public GlossaryModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LUMADEX_GLOSSARY_MODULE_IID)
    Q_INTERFACES(lumadex::GlossaryModule)
public:
    GlossaryPlugin() {
        // Both must come before the first web-engine object, and none exists before this module.
        RegisterEntryScheme();
        QtWebEngineCore::initialize();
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

    QWidget* showPage(QWidget* window, const QUrl& address) override {
        auto* browser = qobject_cast<EntryBrowser*>(window);
        if (!browser) {
            // The glossary's browser on its own: closing it ends nothing but itself.
            browser = new EntryBrowser;
            browser->setAttribute(Qt::WA_DeleteOnClose);
            browser->setWindowTitle(QLatin1String(ProgramTitle));
            browser->resize(900, 700);
        }
        browser->navigate(address);
        browser->show();
        browser->raise();
        browser->activateWindow();
        return browser;
    }
};

} // namespace lumadex

#include "GlossaryPlugin.moc"
