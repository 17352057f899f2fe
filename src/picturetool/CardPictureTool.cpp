#include "data/CardPictureTool.h"

#include "platform/Version.h"

#include "data/CardPictures.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadex {

namespace {
constexpr int CardCount = 78;
constexpr int KeywordsPerCard = 7;
const QSize PictureSize(240, 400);
} // namespace

CardPictureTool::CardPictureTool(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("CardPictureTool"));
    setWindowTitle(QLatin1String(ProgramTitle));
    buildControls();
    connectHandlers();
}

void CardPictureTool::buildControls() {
    auto button = [this](const char* name, const char* caption, const char* tip) {
        auto* b = new QPushButton(QLatin1String(caption), this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(QLatin1String(tip));
        return b;
    };
    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont heading = Label1->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    heading.setBold(true);
    Label1->setFont(heading);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(PictureSize + QSize(4, 4));
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setStyleSheet(QStringLiteral("QLabel#Picture1 { background: #f4f1ea; }"));
    Command3 = button("Command3", "Prev", "Show the previous card");
    Command2 = button("Command2", "Next", "Show the next card");
    cmdSetPicture =
        button("cmdSetPicture", "SelectPicture", "Choose an image file and store it as this card's picture");
    Command4 = button("Command4", "Command4", "Add seven placeholder keyword rows for each of the 78 cards");
    Command1 = button("Command1", "Command1", "No action");

    auto* paging = new QHBoxLayout;
    paging->addWidget(Command3);
    paging->addWidget(Command2);
    auto* tools = new QGridLayout;
    tools->addWidget(cmdSetPicture, 0, 0, 1, 2);
    tools->addWidget(Command4, 1, 0);
    tools->addWidget(Command1, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(Label1);
    layout->addWidget(Picture1, 0, Qt::AlignHCenter);
    layout->addLayout(paging);
    layout->addLayout(tools);
}

void CardPictureTool::connectHandlers() {
    connect(Command2, &QPushButton::clicked, this, &CardPictureTool::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &CardPictureTool::Command3_Click);
    connect(cmdSetPicture, &QPushButton::clicked, this, &CardPictureTool::cmdSetPicture_Click);
    connect(Command4, &QPushButton::clicked, this, &CardPictureTool::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &CardPictureTool::Command1_Click);
}

bool CardPictureTool::Form_Load() {
    const QString path = ProgramFile(QStringLiteral("learn.dll"));
    try {
        OpenDatabase(connection, path);
        OpenQuery(deck, connection, QStringLiteral("SELECT * FROM tblCards"));
        if (deck.RecordCount() > 0)
            deck.MoveFirst(); // nothing is shown until the first move
        return true;
    } catch (const DbError& error) {
        platform().messageBox(
            this, QStringLiteral("The card database could not be opened:\r%1\r%2").arg(path, error.message()),
            MsgIcon::Critical, MsgButtons::Ok);
        for (QPushButton* b : {Command2, Command3, cmdSetPicture, Command4})
            b->setEnabled(false);
        return false;
    }
}

bool CardPictureTool::hasCurrentCard() const {
    return deck.IsOpen() && !deck.IsBOF() && !deck.IsEOF();
}

void CardPictureTool::showPicture(const QImage& image) {
    shown = image;
    if (image.isNull())
        Picture1->clear();
    else
        Picture1->setPixmap(
            QPixmap::fromImage(image.scaled(PictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void CardPictureTool::showCurrentCard() {
    Label1->setText(deck.Text(QStringLiteral("Name")));
    QImage image;
    LoadPictureFromField(image, deck, QStringLiteral("PictureData"));
    showPicture(image);
}

void CardPictureTool::Command2_Click() {
    if (!deck.IsOpen())
        return;
    if (!deck.IsEOF())
        deck.MoveNext();
    if (hasCurrentCard())
        showCurrentCard();
}

void CardPictureTool::Command3_Click() {
    if (!deck.IsOpen())
        return;
    if (!deck.IsBOF())
        deck.MovePrevious();
    if (hasCurrentCard())
        showCurrentCard();
}

void CardPictureTool::SavePictureData(const QString& pictureFile) {
    lumadex::SavePictureData(deck, pictureFile);
}

void CardPictureTool::cmdSetPicture_Click() {
    if (!hasCurrentCard()) {
        platform().messageBox(this,
                              QStringLiteral("There is no current card to take the picture.\rMove to a card with "
                                             "Next or Prev first."),
                              MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    FileDialogSpec dialog;
    dialog.filter = QStringLiteral("All Picture files (*.bmp *.jpg *.jpe *.jpeg *.gif *.png)");
    const QString file = platform().openFileName(this, dialog);
    if (file.isEmpty())
        return;
    const QImage image(file);
    if (image.isNull()) {
        platform().messageBox(this,
                              QStringLiteral("%1 is not a picture that can be shown.\rNothing was stored.")
                                  .arg(QFileInfo(file).fileName()),
                              MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    try {
        SavePictureData(file);
    } catch (const DbError& error) {
        platform().messageBox(this, QStringLiteral("The picture could not be stored:\r%1").arg(error.message()),
                              MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    showPicture(image);
}

int CardPictureTool::writeKeywordRows(QString& failure) {
    int written = 0;
    int counter = 1;
    int card = 1;
    // One transaction for speed; a failing row stops the run and the rows before it are kept.
    ExecuteInTransaction(connection, [&] {
        try {
            deck.MoveFirst();
            Recordset keywords;
            OpenQuery(keywords, connection, QStringLiteral("SELECT * FROM tblKeywords"));
            for (card = 1; card <= CardCount; ++card) {
                deck.SetFilter(QStringLiteral("ID=%1").arg(card));
                if (deck.IsEOF())
                    throw DbError(QStringLiteral("tblCards has no card with ID %1.").arg(card));
                const QString name = deck.Text(QStringLiteral("Name"));
                for (int k = 1; k <= KeywordsPerCard; ++k) {
                    keywords.AddNew();
                    keywords.SetValue(QStringLiteral("Id"), counter);
                    keywords.SetValue(QStringLiteral("CardID"), card);
                    keywords.SetValue(QStringLiteral("CardName"), name);
                    keywords.SetValue(QStringLiteral("Keyword"), name + QLatin1Char(' ') + QString::number(k));
                    keywords.Update();
                    ++counter;
                    ++written;
                }
            }
        } catch (const DbError& error) {
            failure = QStringLiteral("Keyword row %1 (card %2) could not be written:\r%3")
                          .arg(counter)
                          .arg(card)
                          .arg(error.message());
        }
    });
    return written;
}

void CardPictureTool::Command4_Click() {
    if (!deck.IsOpen())
        return;
    QString failure;
    int written = 0;
    try {
        written = writeKeywordRows(failure);
    } catch (const DbError& error) {
        failure = QStringLiteral("The keyword rows could not be written:\r%1").arg(error.message());
        written = 0;
    }
    // The filter would otherwise leave Next and Prev on the last card alone.
    deck.SetFilter(QString());
    if (hasCurrentCard())
        showCurrentCard();
    const QString filterNote = QStringLiteral("The card filter is cleared: Next and Prev page through all the cards "
                                              "again, starting at the first card.");
    if (failure.isEmpty())
        platform().messageBox(this, QStringLiteral("%1 keyword rows were written.\r%2").arg(written).arg(filterNote),
                              MsgIcon::Information, MsgButtons::Ok);
    else
        platform().messageBox(
            this, QStringLiteral("%1\r%2 rows were written before it.\r%3").arg(failure).arg(written).arg(filterNote),
            MsgIcon::Exclamation, MsgButtons::Ok);
}

} // namespace lumadex
