// File paths as the system holds them: bytes. Qt's file classes take a
// QString and hand the system its UTF-8 form, so a name that is not valid
// UTF-8 (a Latin-1 "é" is the byte E9) cannot be named through them: Qt reads
// such a byte as U+FFFD and writes that back as EF BF BD, another name.
//
// Here a path keeps every byte: each byte that is not part of valid UTF-8 is
// held in the QString as the lone surrogate U+DC80 + (byte - 0x80), which no
// valid UTF-8 produces, so the bytes come back exactly. A path that is valid
// UTF-8 is the same QString Qt would make.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace corvel {

QString PathFromNative(QByteArrayView bytes);
QByteArray NativePath(const QString& path);

// True when Qt's file classes reach the file this path names (it holds no
// byte that is not UTF-8).
bool QtCanName(const QString& path);

// The path for reading: each byte that is not UTF-8 shown as U+FFFD, as Qt's
// own file dialogs and lists show it.
QString DisplayPath(const QString& path);

// A path as Qt shows it (see DisplayPath) turned back into the path of the
// file it shows: each part of it holding U+FFFD is looked up in its folder,
// and replaced by the one name there that Qt shows that way. A part that
// matches no name, or more than one, stays as it is.
QString PathFromDisplay(const QString& shown);

// Qt lists no name that is not UTF-8, so a user can only type one. A name
// written in the 8-bit code page is typed as it reads there ("café" for the
// Latin-1 byte E9): the path of the existing file, other than a folder, whose
// last name is `typed`'s last name in Windows-1252 bytes (bytes that are not
// UTF-8); empty when there is none.
QString ExistingCodePageName(const QString& typed);

// There is nothing at `path` (a symbolic link counts as its target).
bool NativePathMissing(const QString& path);

// `path` made absolute against the current folder (read as bytes).
QString AbsoluteNativePath(const QString& path);

} // namespace corvel
