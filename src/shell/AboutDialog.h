#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace lumadex {

class ClickableLabel;

// The About box: what the program is, the branding offer and the way to the maker's home page.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* owner = nullptr);

private:
    void buildControls();
    void connectHandlers();

    QLabel* m_programIcon = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_description = nullptr;
    QLabel* m_brandingOffer = nullptr;
    ClickableLabel* m_fullBrandLink = nullptr;
    ClickableLabel* m_homePageLink = nullptr;
    QFrame* m_rule = nullptr;
    QPushButton* m_okButton = nullptr;
};

// Shows a new About box, modal, over `owner` (none from the glossary); returns when it is closed.
void ShowAbout(QWidget* owner);

} // namespace lumadex
