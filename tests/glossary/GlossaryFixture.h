#pragma once

#include <QString>
#include <QStringList>

namespace lumadex::test {

// The terms of the fixture glossary, in table order. "Trick Link" points at a data: address.
QStringList FixtureTerms();

// Writes into `folder` a tarot.dll of ten terms with their pages and a stylesheet, a learn.dll of two cards (the first
// with a picture) and help/index.html.
void BuildFixtureProgramFolder(const QString& folder);

// The rows of a glossary file as "Key|Link|Names", in table order.
QStringList GlossaryRows(const QString& path);

// Runs the progress window through its ticks as soon as it is up, instead of waiting five seconds; counts them.
void DriveProgressWindowWhenShown(int* ticks);

} // namespace lumadex::test
