#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

namespace lumadex {

class ClickableLabel;

// The launcher: the user chooses between the glossary and the card tutor. It says what was chosen; the
// application decides what happens.
class LauncherWindow : public QWidget {
    Q_OBJECT
public:
    explicit LauncherWindow(QWidget* parent = nullptr);

signals:
    void glossaryRequested();
    void tutorRequested();
    // The window closed, whoever closed it.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    QGroupBox* buildChoice();
    QGroupBox* buildReadingCircle();
    QGroupBox* buildFullBrandOffer();
    void connectHandlers();
    void openGlossary();

    QGroupBox* m_choice = nullptr;
    QPushButton* m_glossaryButton = nullptr;
    QPushButton* m_tutorButton = nullptr;
    QGroupBox* m_readingCircle = nullptr;
    QLabel* m_motto = nullptr;
    ClickableLabel* m_readingCircleLink = nullptr;
    QLabel* m_visitPrompt = nullptr;
    QGroupBox* m_fullBrandOffer = nullptr;
    ClickableLabel* m_fullBrandLink = nullptr;
    ClickableLabel* m_coBrandLink = nullptr;
};

} // namespace lumadex
