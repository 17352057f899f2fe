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

    QLabel* Picture1;
    QLabel* Label2;
    QLabel* Label1;
    QLabel* Label3;
    ClickableLabel* lblCobrand;
    ClickableLabel* lblHomePage;
    QFrame* Line1;
    QPushButton* cmdOK;

    void lblCobrand_Click();
    void lblHomePage_Click();
    void cmdOK_Click();

private:
    void buildControls();
    void connectHandlers();
};

// Shows a new About box, modal, over `owner` (none from the glossary); returns when it is closed.
void ShowAbout(QWidget* owner);

} // namespace lumadex
