/*
 * Finds, reads and checks the golden cases of one builder: GoldenCases lists the *.in.htm files in
 * its case folder, GoldenInput reads one of them as UTF-8, and MatchesGolden compares the
 * builder's output byte for byte with the .expected.htm file beside it. The case folder and the
 * output folder come from the build macros CORVEL_GOLDEN_DIR and CORVEL_GOLDEN_NEW_DIR. A case
 * that cannot be found or read is recorded as a non-fatal gtest failure, and the caller still gets
 * an empty list or string, so the test goes on.
 */
#include "support/golden.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <optional>

namespace corvel {

namespace {

const QString kInputSuffix = QStringLiteral(".in.htm");

// Folders given by the build: the cases in the source tree, the differing
// outputs in the build folder.
QString CaseFolder(const QString& builder)
{
    return QString::fromUtf8(CORVEL_GOLDEN_DIR) + u'/' + builder;
}

QString NewFolder(const QString& builder)
{
    return QString::fromUtf8(CORVEL_GOLDEN_NEW_DIR) + u'/' + builder;
}

std::optional<QByteArray> ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// The 1-based line on which `a` and `b` first differ.
qsizetype FirstDifferingLine(const QByteArray& a, const QByteArray& b)
{
    const auto at = std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first;
    return std::count(a.begin(), at, '\n') + 1;
}

} // namespace

QStringList GoldenCases(const QString& builder)
{
    const QString folder = CaseFolder(builder);
    QStringList names = QDir(folder).entryList({u'*' + kInputSuffix}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        ADD_FAILURE() << "no golden cases (*" << kInputSuffix.toStdString() << ") in " << folder.toStdString();
    for (QString& name : names)
        name.chop(kInputSuffix.size());
    return names;
}

QString GoldenInput(const QString& builder, const QString& name)
{
    const QString path = CaseFolder(builder) + u'/' + name + kInputSuffix;
    const std::optional<QByteArray> bytes = ReadBytes(path);
    if (!bytes)
        ADD_FAILURE() << "cannot read " << path.toStdString();
    return QString::fromUtf8(bytes.value_or(QByteArray()));
}

testing::AssertionResult MatchesGolden(const QString& builder, const QString& name, const QString& actual)
{
    const QString expectedPath = CaseFolder(builder) + u'/' + name + QStringLiteral(".expected.htm");
    const QString newPath = NewFolder(builder) + u'/' + name + QStringLiteral(".new");
    const QByteArray written = actual.toUtf8();
    const std::optional<QByteArray> expected = ReadBytes(expectedPath);
    // An unreadable expected file gives nullopt, which never equals the output, so that case
    // always goes to the failure branch. A match deletes any .new file from an earlier run, and
    // removing one that does not exist is harmless.
    if (expected == written) {
        QFile::remove(newPath);
        return testing::AssertionSuccess();
    }

    testing::AssertionResult failure = testing::AssertionFailure();
    if (expected)
        failure << "output differs from " << expectedPath.toStdString() << " from line "
                << FirstDifferingLine(written, *expected) << " on";
    else
        failure << "cannot read " << expectedPath.toStdString();
    QFile out(newPath);
    // Each step runs only if the step before it succeeded, and a short write counts as a failure.
    // The message then names either where the output went or why it could not be written.
    if (QDir().mkpath(NewFolder(builder)) && out.open(QIODevice::WriteOnly) && out.write(written) == written.size()
        && out.flush())
        failure << "; output written to " << newPath.toStdString();
    else
        failure << "; could not write the output to " << newPath.toStdString() << ": "
                << out.errorString().toStdString();
    return failure;
}

} // namespace corvel
