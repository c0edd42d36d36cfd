#pragma once

#include <QString>

// The system's input query: a caption, a prompt and a field with a default text.
namespace results {

// What the field holds when the query closes: the typed text after OK, the default after
// Cancel or the close button.
QString dotazTextu(const QString &titulek, const QString &vyzva, const QString &vychozi);

} // namespace results
