#pragma once

#include <QAbstractButton>
#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

namespace lumadex::test {

// Succeeds when each button has an Alt-key mnemonic and no two of them, nor any of `taken` (the menu bar's),
// share one: an Alt key that two controls answer only moves the focus between them.
inline ::testing::AssertionResult MnemonicsUnique(const QList<QAbstractButton*>& buttons,
                                                  const QStringList& taken = {}) {
    QMap<QString, QString> owner;
    for (const QString& key : taken)
        owner.insert(key, QStringLiteral("the menu bar"));
    QStringList faults;
    for (const QAbstractButton* button : buttons) {
        const QString key = QKeySequence::mnemonic(button->text()).toString();
        if (key.isEmpty())
            faults << QStringLiteral("no Alt key on \"%1\"").arg(button->text());
        else if (owner.contains(key))
            faults << QStringLiteral("%1 on both \"%2\" and \"%3\"").arg(key, owner[key], button->text());
        else
            owner.insert(key, button->text());
    }
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults.join(QStringLiteral("; ")).toStdString();
}

} // namespace lumadex::test
