// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small text markup the documents are written in, and the document model every exporter
// reads. One syntax for the PDFs, the slides, the worksheets and the picture pages, so a
// reviewer edits plain text and never a binary file.
//
//   # Title / ## Section / ### Subsection     headings
//   - item                                    bullet item (indented lines continue it)
//   3. item                                   numbered item, keeps the number written
//   | a | b |                                 table row; a row of dashes marks the one above as header
//   > text                                    highlighted note
//   ![Caption](name)                          figure drawn by the tool
//   @grafica recta|hiperbola Caption          graph of the table just above (x = 2nd column, y = 1st),
//                                             beside that table in the PDFs
//   @linies N                                 N ruled lines to answer on
//   @capcalera                                empty title line where the programs paste a heading
//   @salt                                     page break
//   % comment                                 ignored
//   **bold**, *italic*, ~subscript~, ^superscript^, \* escapes
#include <QString>
#include <vector>

namespace res {

struct Run {
    QString text;
    bool bold = false;
    bool italic = false;
    int shift = 0;  // -1 subscript, +1 superscript

    bool operator==(const Run&) const = default;
};
using Inline = std::vector<Run>;

QString plainText(const Inline& runs);

enum class BlockKind { Heading, Paragraph, Bullet, Numbered, Table, Note, Figure, Graph, AnswerLines, HeadingSlot, PageBreak };

struct Block {
    BlockKind kind = BlockKind::Paragraph;
    int level = 0;                         // heading level, item number, answer line count
    Inline text;                           // heading, paragraph, item, note, caption
    std::vector<std::vector<Inline>> rows; // table cells
    bool headerRow = false;                // the table's first row is a header
    QString name;                          // figure name, graph curve
};

struct Document {
    std::vector<Block> blocks;
    QString title() const;  // text of the first heading
};

// The blanks inside a number ("1 000") and between a number and its unit ("10 s", "27 °C") made
// non-breaking, so that no line ends in the middle of a quantity.
QString bindNumbers(const QString& text);
// Also binds numbers as above.
Inline parseInline(const QString& text);
// Throws std::runtime_error with the line number on markup it does not understand.
Document parseMarkup(const QString& source);

}  // namespace res
