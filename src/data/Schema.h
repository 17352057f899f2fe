#pragma once

// The tables of the two shipped files, written once: the build tool, the tests and the benchmarks all make
// their files from these. The names are the files' own; stored files rely on them.

namespace lumadex::schema {

// learn.dll: the 78 cards and their keywords. PictureData comes last: the deck is read without its pictures, and
// SQLite reads a row's fields in order, so fields behind a large picture would cost a walk through its pages.
// Files with PictureData fourth read the same, since every query names its fields.
inline constexpr const char* CardsTable =
    "CREATE TABLE tblCards (ID INTEGER PRIMARY KEY, Name TEXT NOT NULL, \"Group\" INTEGER NOT NULL, "
    "normalmeaning TEXT, ReversedMeaning TEXT, PictureData BLOB)";
inline constexpr const char* KeywordsTable =
    "CREATE TABLE tblKeywords (Id INTEGER PRIMARY KEY, CardID INTEGER NOT NULL, CardName TEXT, Keyword TEXT)";

// learn.dll, optional: a copy of each large card picture made small enough for a box on an ordinary screen, so the
// tutor decodes a quarter of the pixels there; the picture in tblCards stays as stored. A file without this
// table shows the stored pictures. SourceBytes is the length of the picture the copy was made from: a picture
// stored since by a tool that knows nothing of copies (our files run no triggers) makes the copy unused.
inline constexpr const char* SmallPicturesTable =
    "CREATE TABLE IF NOT EXISTS tblSmallPictures (CardID INTEGER PRIMARY KEY, Width INTEGER NOT NULL, "
    "Height INTEGER NOT NULL, SourceBytes INTEGER NOT NULL, PictureData BLOB NOT NULL)";

// tarot.dll and glossary update files: the terms, and the entry page behind each term's link.
inline constexpr const char* TermsTable = "CREATE TABLE tarot (\"Key\" TEXT, Link TEXT, Names TEXT)";
inline constexpr const char* PagesTable = "CREATE TABLE pages (Link TEXT PRIMARY KEY, Body BLOB NOT NULL)";

} // namespace lumadex::schema
