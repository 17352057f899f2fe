#include "goals/GoalsTab.h"

namespace lumadex {

GoalsTab::GoalsTab(QWidget* parent) : QWidget(parent) { setObjectName("GoalsTab"); }

void GoalsTab::LoadGoalsAtStart() {}

void GoalsTab::DisplayGoals(bool) {}

} // namespace lumadex
