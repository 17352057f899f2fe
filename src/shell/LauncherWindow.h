#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

namespace lumadex {

class ClickableLabel;

// The launcher: the user chooses between the glossary and the card tutor.
class LauncherWindow : public QWidget {
    Q_OBJECT
public:
    explicit LauncherWindow(QWidget* parent = nullptr);

    QGroupBox* fraChoice;
    QPushButton* cmdDictionary;
    QPushButton* cmdTutor;
    QGroupBox* Frame3;
    ClickableLabel* Label61;
    QLabel* Label14;
    QLabel* Label3;
    QGroupBox* fraFullBrand;
    ClickableLabel* lblFullBrand;
    ClickableLabel* lblCobrand;

    void cmdDictionary_Click();
    void cmdTutor_Click();
    void Label61_Click();
    void lblCobrand_Click();
    void lblFullBrand_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void closeForSwitch();
    bool switching = false;
};

} // namespace lumadex
