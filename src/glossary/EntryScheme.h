#pragma once

#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

namespace lumadex {

// Makes the lumadex: scheme known to the web engine. Must run before the application object is created.
void RegisterEntryScheme();

// Answers lumadex: requests of a web view with the pages of serveEntry, from the files in the program folder.
class EntrySchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override;
};

// Installs the handler on a profile once; later calls leave it as it is.
void installEntrySchemeHandler(QWebEngineProfile* profile);

} // namespace lumadex
