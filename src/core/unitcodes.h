#pragma once

#include <QByteArrayView>
#include <functional>

namespace vorlane {

// Calls `visit` with every basic-plane unit (surrogates left out) that the ICU converter `name`
// writes with a mapping of its own, and the bytes it writes for it; units it has no mapping for
// are skipped. The base for code tables that then mend what the converter gets wrong.
void forEachUnitCode(const char *name, const std::function<void(char16_t, QByteArrayView)> &visit);

} // namespace vorlane
