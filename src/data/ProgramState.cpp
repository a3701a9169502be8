/*
 * Owns the single program state, created on the first State() call. It points both station lists
 * at its CurrentRecord so that clearing a list can reset the selection.
 */
#include "data/ProgramState.h"

#include <QFileInfo>
#include <memory>

namespace velmar {
namespace {
std::unique_ptr<ProgramState> state;
}

ProgramState::ProgramState()
{
    ForecastList.SetCurrentRecordSink(&CurrentRecord);
    ObservationList.SetCurrentRecordSink(&CurrentRecord);
}

QString ProgramState::ProgramFile(const QString& name) const
{
    if (Installed && !UserDir.isEmpty() && QFileInfo::exists(UserDir + name)) return UserDir + name;
    return ProgramDir + name;
}

ProgramState& State()
{
    if (!state) state = std::make_unique<ProgramState>();
    return *state;
}

// References returned by earlier State() calls then refer to the destroyed instance.
void ResetState() { state = std::make_unique<ProgramState>(); }

QString CustomerSuffix(const Settings& s) { return s.LoginName.right(2); }

} // namespace velmar
