/*
 * Checks the About box: its texts and named controls, and its two links, which open the
 * full-branding and home pages through the recording platform while the box stays open. It also
 * checks the keyboard order, with OK focused first, and that ShowAbout runs the box modal over its
 * owner and deletes it on close. Controls are looked up by object name through control, which
 * records a failure when a name is missing; textOf then gives an empty string. The fixture
 * installs the recording platform and a temporary program folder for each test.
 */
#include "shell/AboutDialog.h"
#include "platform/Version.h"

#include "Fixtures.h"
#include "KeyboardWalk.h"
#include "TestPlatform.h"
#include "platform/ClickableLabel.h"
#include "platform/HelpLinks.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

// A click delivered like one from the desktop, so modality applies to it.
void clickThroughWindow(QWidget* target) {
    // The centre is mapped into top-level coordinates because the click is posted to the QWindow,
    // not the widget.
    const QPoint at = target->mapTo(target->window(), target->rect().center());
    QTest::mouseClick(target->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// T defaults to QWidget for lookups that need only presence or a click; on a missing name the
// expectation fails and the null pointer is still returned.
template <typename T = QWidget> T* control(const QWidget& box, const char* name) {
    T* found = box.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QString textOf(const QWidget& box, const char* name) {
    const QLabel* label = control<QLabel>(box, name);
    return label ? label->text() : QString();
}

class AboutTest : public ::testing::Test {
protected:
    void SetUp() override { test::InstallRecordingPlatform(); }
    test::TempProgramFolder folder;
};

TEST_F(AboutTest, ShowsEveryTextOfTheBox) {
    AboutDialog box;
    EXPECT_EQ(box.windowTitle(), QLatin1String(ProgramTitle));
    EXPECT_EQ(textOf(box, "title"), QLatin1String(ProgramTitle));
    EXPECT_EQ(textOf(box, "description"),
              QStringLiteral("Lumadex is a combination of tarot learning and tarot dictionary softwares This unique "
                             "tarot learning software helps users and beginners understand the basics of tarot card "
                             "reading with a-learn-and-then-test your skills option and a reference tarot dictionary. "
                             "This program uses the Rider Waite Deck. The program also includes a Goal Reminder which "
                             "helps the user set goals that he intends to accomplish and keep reminding him about "
                             "them. "));
    EXPECT_EQ(textOf(box, "brandingOffer"),
              QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                             "money online. Get this software fully branded for your website."));
    EXPECT_EQ(textOf(box, "fullBrandLink"), QStringLiteral("Click here for more details."));
    EXPECT_EQ(textOf(box, "homePageLink"), QStringLiteral("Click here to visit ") + HomePageAddress());
    EXPECT_EQ(control<QPushButton>(box, "okButton")->text(), QStringLiteral("OK"));
    EXPECT_NE(control<QLabel>(box, "programIcon"), nullptr);
    EXPECT_NE(control<QFrame>(box, "rule"), nullptr);
}

TEST_F(AboutTest, TheLinksOpenTheFullBrandingAndHomePagesOnly) {
    AboutDialog box;
    box.show();
    // The order of the clicks matters because openedUrls is checked by index below.
    QTest::mouseClick(control(box, "fullBrandLink"), Qt::LeftButton);
    QTest::mouseClick(control(box, "homePageLink"), Qt::LeftButton);
    ASSERT_EQ(test::recorder().openedUrls.size(), 2u);
    EXPECT_EQ(test::recorder().openedUrls[0], QUrl(FullBrandAddress())) << "not the co-branding page";
    EXPECT_EQ(test::recorder().openedUrls[1], QUrl(HomePageAddress()));
    EXPECT_TRUE(box.isVisible()) << "following a link leaves the box open";
    EXPECT_TRUE(test::recorder().messages.empty());
}

TEST_F(AboutTest, OpensOnOkAndTabReachesTheLinksWhichEnterFollows) {
    AboutDialog box;
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    // Focus on OK when the box opens means Enter closes it at once.
    EXPECT_TRUE(control(box, "okButton")->hasFocus()) << "Enter closes the box as it opens";
    EXPECT_EQ(test::TabCycle(&box), QStringList({"fullBrandLink", "homePageLink", "okButton"}));
    // OK, the box's default button, is drawn as such whether it has the focus or not: Enter presses it either way.
    EXPECT_EQ(test::FocusNotShown(&box, {QStringLiteral("okButton")}), QStringList());
    // Enter on a focused link follows it and leaves the box up, while Enter on OK closes it.
    ASSERT_TRUE(test::TabTo(&box, control(box, "homePageLink")));
    test::PressKey(&box, Qt::Key_Return);
    EXPECT_EQ(test::recorder().openedUrls, std::vector<QUrl>{QUrl(HomePageAddress())});
    EXPECT_TRUE(box.isVisible());
    ASSERT_TRUE(test::TabTo(&box, control(box, "okButton")));
    test::PressKey(&box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(AboutTest, ShowAboutIsModalOverItsOwnerAndBuiltAfreshEachTime) {
    QWidget owner;
    auto* ownerButton = new QPushButton(QStringLiteral("Behind"), &owner);
    int ownerClicks = 0;
    QObject::connect(ownerButton, &QPushButton::clicked, [&ownerClicks] { ++ownerClicks; });
    owner.show();

    std::vector<QPointer<AboutDialog>> seen;
    // ShowAbout returns only once the box closes, so the checks are queued on a zero-delay timer
    // that runs inside the box's event loop; each run clicks the owner's button through its
    // window, then OK, which ends that ShowAbout call.
    auto closeWhenShown = [&seen, &owner, ownerButton] {
        QTimer::singleShot(0, [&seen, &owner, ownerButton] {
            auto* box = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->parentWidget(), &owner);
            EXPECT_TRUE(box->isModal());
            seen.emplace_back(box);
            clickThroughWindow(ownerButton); // the window behind takes no input
            QTest::mouseClick(control(*box, "okButton"), Qt::LeftButton);
        });
    };
    closeWhenShown();
    ShowAbout(&owner);
    closeWhenShown();
    ShowAbout(&owner);

    ASSERT_EQ(seen.size(), 2u);
    // A null QPointer means each box was deleted, not just hidden, so the second call built a new
    // one.
    EXPECT_TRUE(seen[0].isNull()) << "the box is unloaded when it closes";
    EXPECT_TRUE(seen[1].isNull());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The click made while the box was up reached nothing; the same click after both boxes closed
    // counts once.
    EXPECT_EQ(ownerClicks, 0);
    clickThroughWindow(ownerButton);
    EXPECT_EQ(ownerClicks, 1) << "after OK it does";
}

} // namespace
