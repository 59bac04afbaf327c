// Golden files of the builders, in tests/logic/golden/<builder>/: each case
// <name> has an input, <name>.in.htm, and what the builder must write for it,
// <name>.expected.htm.
//
//   for (const QString& name : GoldenCases("table")) {
//       SCOPED_TRACE(name.toStdString());
//       EXPECT_TRUE(MatchesGolden("table", name, Build(GoldenInput("table", name))));
//   }
//
// Output that differs is written to <build>/golden-new/<builder>/<name>.new,
// and the failure names that file (compare it, or copy it over the expected
// file once it is right); a match removes a .new left by an earlier run. The
// source tree is only read.
#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace corvel {

// The names of the builder's cases, sorted; none is a test failure.
QStringList GoldenCases(const QString& builder);

// The input of a case, read as UTF-8.
QString GoldenInput(const QString& builder, const QString& name);

// Whether `actual`, as UTF-8, equals the case's expected file byte for byte.
[[nodiscard]] testing::AssertionResult MatchesGolden(const QString& builder, const QString& name,
                                                     const QString& actual);

} // namespace corvel
