// Linked into every test executable: standard locations (settings, caches, data) point to
// test folders of their own before anything in the test runs, so no test reads or writes the
// user's profile.
#include <QStandardPaths>
#include <QtGlobal>

namespace {

void enterTestMode()
{
    QStandardPaths::setTestModeEnabled(true);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(enterTestMode)
