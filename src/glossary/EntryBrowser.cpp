#include "glossary/EntryBrowser.h"

#include "glossary/EntryPages.h"
#include "glossary/EntryScheme.h"
#include "glossary/GlossaryPage.h"
#include "glossary/Glossary.h"
#include "platform/HelpLinks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace lumadex {

EntryBrowser::EntryBrowser(QLineEdit* searchBox, QWidget* parent)
    : QWidget(parent)
    , searchBox(searchBox) {
    setObjectName(QStringLiteral("EntryBrowser"));
    setWindowTitle(QStringLiteral("Lumadex v1.55"));
    buildControls();
}

void EntryBrowser::buildControls() {
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    InstallEntrySchemeHandler(profile);
    WB = new QWebEngineView;
    WB->setObjectName(QStringLiteral("WB"));
    WB->setPage(new GlossaryPage(profile, WB));

    lblCaption = new QLabel(QStringLiteral("You must be connected to the internet in order to use this software."));
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setAlignment(Qt::AlignCenter);
    lblCaption->setWordWrap(true);
    lblCaption->setMargin(24);
    QFont notice = lblCaption->font();
    notice.setPointSizeF(notice.pointSizeF() * 1.2);
    lblCaption->setFont(notice);
    lblCaption->hide();

    Text1 = new QLineEdit(SearchFormPage());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(WB, 1);
    layout->addWidget(lblCaption, 1);
    layout->addWidget(Text1);
}

void EntryBrowser::Form_Load() {
    if (ConnectionState != 1) {
        WB->hide();
        lblCaption->show();
        return;
    }
    lblCaption->hide();
    WB->show();
    if (PendingLink.isEmpty()) {
        PendingLink = HomePageAddress();
        Navigate(AddressFromText(PendingLink));
    } else if (PendingLink == QLatin1String(SearchEngineAddress)) {
        writeSearchForm();
    } else {
        Navigate(AddressFromText(PendingLink));
    }
    PendingLink.clear();
}

void EntryBrowser::writeSearchForm() {
    // The form and the search text go into the page as data (a JSON array), never as script text. The button is
    // pressed, but the form is not sent: the view goes to the box text at once, so the engine's answer would never
    // show, and the text need not leave the machine for nothing.
    const QString term = searchBox->text().trimmed();
    const QByteArray arguments = QJsonDocument(QJsonArray{Text1->text(), term}).toJson(QJsonDocument::Compact);
    const QString script =
        QStringLiteral("(function (form, term) {"
                       "  if (!document.body) return;"
                       "  document.body.innerHTML = form;"
                       "  var named = function (name) {"
                       "    return Array.prototype.find.call(document.body.querySelectorAll('[name]'),"
                       "      function (e) { return e.getAttribute('name').toLowerCase() === name; });"
                       "  };"
                       "  var q = named('q'); if (q) q.value = term;"
                       "  var sa = named('sa');"
                       "  if (sa && sa.form) sa.form.addEventListener('submit', function (e) { e.preventDefault(); });"
                       "  if (sa) sa.click();"
                       "}).apply(null, %1);")
            .arg(QString::fromUtf8(arguments));
    const QPointer<EntryBrowser> self(this);
    WB->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [self, term](const QVariant&) {
        if (self)
            self->Navigate(AddressFromText(term));
    });
}

void EntryBrowser::Navigate(const QUrl& address) {
    // javascript: addresses given to the view directly would run without asking the page: check them here too.
    WB->setUrl(IsAllowedAddress(address) ? address : RefusedPageAddress(address));
}

} // namespace lumadex
