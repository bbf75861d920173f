#pragma once

#include "core/formats/ImportedRuns.h"
#include "core/history/RunRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A web page of this program carries its runs as results JSON in a block of its own, so that the page is a
// file of runs as well: the block, and the runs read back from a page.
QString PageRunsBlock(const QList<RunRecord>& runs);

// Whether the content is a web page (of any origin).
bool IsWebPage(const QByteArray& content);
// The runs of a page's block; none, with the fault, for a page without one or a page cut short.
ImportedRuns RunsFromPage(const QByteArray& content);
