#include "shell/GlossaryModule.h"

#include <QPluginLoader>

namespace lumadex {

GlossaryLoader GlossaryLibrary(const QString& path) {
    return [path](QString& error) -> GlossaryModule* {
        // The loader may go: the library stays loaded, and its module lives as long as the process.
        QPluginLoader loader(path);
        QObject* root = loader.instance();
        if (!root) {
            error = loader.errorString();
            return nullptr;
        }
        auto* module = qobject_cast<GlossaryModule*>(root);
        if (!module)
            error = QStringLiteral("%1 holds no glossary").arg(loader.fileName());
        return module;
    };
}

} // namespace lumadex
