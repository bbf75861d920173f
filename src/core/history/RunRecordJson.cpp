/*
 * Translates a run to its JSON object and back, and that object to one line of the history.
 * Writing and reading are built in pairs, one for each nested part, so a member added on one side
 * has to be added on the other under the same name. Reading is lenient about types, because cells
 * from a CSV file arrive as text, and about missing members, which become defaults. Only a format
 * outside the known range or an invalid date makes RunFromJson refuse a run.
 */
#include "core/history/RunRecordJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>

#include <utility>

namespace {

// The date with its UTC offset written out, so that a run read elsewhere keeps its own local time.
QString DateText(const QDateTime& date) { return date.toOffsetFromUtc(date.offsetFromUtc()).toString(Qt::ISODate); }

QJsonObject MachineToJson(const MachineFacts& m) {
    return QJsonObject{
        {"processor", m.processor},
        {"clockMHz", m.clockMHz},
        {"l1DataKB", m.l1DataKB},
        {"l1InstKB", m.l1InstKB},
        {"l2KB", m.l2KB},
        {"processorCount", m.processorCount},
        {"memoryFreeMB", qint64(m.memoryFreeMB)},
        {"memoryTotalMB", qint64(m.memoryTotalMB)},
        {"os", m.os},
        {"display", m.display},
        {"screenWidth", m.screenWidth},
        {"screenHeight", m.screenHeight},
        {"colorDepth", m.colorDepth},
        {"workDrive", m.workDrive},
        {"workPath", m.workPath},
        {"fileSystem", m.fileSystem},
        {"freeMB", qint64(m.freeMB)},
        {"totalMB", qint64(m.totalMB)},
    };
}

// Members read through QVariant, which takes a number or its text alike.
QString Text(const QJsonObject& o, const char* name) { return o.value(QLatin1String(name)).toVariant().toString(); }
// A missing member or text that is no number gives 0. Members where 0 would be a real measurement
// are read with NumberOr or CountOr instead.
double Number(const QJsonObject& o, const char* name) { return o.value(QLatin1String(name)).toVariant().toDouble(); }
std::int64_t Integer(const QJsonObject& o, const char* name) {
    return o.value(QLatin1String(name)).toVariant().toLongLong();
}
int Int(const QJsonObject& o, const char* name) { return static_cast<int>(Integer(o, name)); }

// A record without a "machine" member arrives here as an empty object and gives the defaults:
// empty texts and zeros.
MachineFacts MachineFromJson(const QJsonObject& o) {
    MachineFacts m;
    m.processor = Text(o, "processor");
    m.clockMHz = Number(o, "clockMHz");
    m.l1DataKB = Int(o, "l1DataKB");
    m.l1InstKB = Int(o, "l1InstKB");
    m.l2KB = Int(o, "l2KB");
    m.processorCount = Int(o, "processorCount");
    m.memoryFreeMB = Integer(o, "memoryFreeMB");
    m.memoryTotalMB = Integer(o, "memoryTotalMB");
    m.os = Text(o, "os");
    m.display = Text(o, "display");
    m.screenWidth = Int(o, "screenWidth");
    m.screenHeight = Int(o, "screenHeight");
    m.colorDepth = Int(o, "colorDepth");
    m.workDrive = Text(o, "workDrive");
    m.workPath = Text(o, "workPath");
    m.fileSystem = Text(o, "fileSystem");
    m.freeMB = Integer(o, "freeMB");
    m.totalMB = Integer(o, "totalMB");
    return m;
}

// The efficiency is written for whoever reads the file but not read back, since it follows from
// the other two: a ratio of 6 over 8 copies is 0.75.
QJsonObject ScalingToJson(const CopyScaling& s) {
    QJsonObject object{{"copies", s.copies},
                       {"ratio", s.ratio},
                       {"efficiency", s.Efficiency()},
                       {"physicalCores", s.physicalCores},
                       {"logicalProcessors", s.logicalProcessors},
                       {"startSkewMs", s.startSkewMs},
                       {"warning", s.warning}};
    // With no rounds there is no lowest or highest ratio to tell, so the three are left out and
    // read back as 0.
    if (s.rounds > 0) {
        object.insert(QLatin1String("ratioLow"), s.ratioLow);
        object.insert(QLatin1String("ratioHigh"), s.ratioHigh);
        object.insert(QLatin1String("rounds"), s.rounds);
    }
    return object;
}

// An empty object gives the same value as a default CopyScaling, which is how a test without
// scaling compares equal after a round trip.
CopyScaling ScalingFromJson(const QJsonObject& o) {
    return CopyScaling{.copies = Int(o, "copies"),
                       .ratio = Number(o, "ratio"),
                       .physicalCores = Int(o, "physicalCores"),
                       .logicalProcessors = Int(o, "logicalProcessors"),
                       .startSkewMs = Number(o, "startSkewMs"),
                       .warning = Text(o, "warning"),
                       .ratioLow = Number(o, "ratioLow"),
                       .ratioHigh = Number(o, "ratioHigh"),
                       .rounds = Int(o, "rounds")};
}

// Unknown facts are written as null, never as a value that could be taken for one the system gave.
QJsonValue TextOrNull(const QString& text) { return text.isEmpty() ? QJsonValue() : QJsonValue(text); }
// A negative number stands for unknown in the record; 0 is a measured value and is written as
// such, so a load average of 0 stays 0 and -1 becomes null.
QJsonValue NumberOrNull(double value) { return value < 0 ? QJsonValue() : QJsonValue(value); }
QJsonValue CountOrNull(std::int64_t value) { return value < 0 ? QJsonValue() : QJsonValue(qint64(value)); }
QJsonValue ListOrNull(const QStringList& list) {
    return list.isEmpty() ? QJsonValue() : QJsonValue(QJsonArray::fromStringList(list));
}

// Every member is written even when unknown, so a null tells a fact that was not found from one
// that the format did not have. Each helper here has its reader in ConditionsFromJson, and the
// names must agree.
QJsonObject ConditionsToJson(const RunConditions& c) {
    return QJsonObject{
        {"kernel", TextOrNull(c.kernel)},
        {"virtualMachine", TextOrNull(c.virtualMachine)},
        {"container", TextOrNull(c.container)},
        {"governors", ListOrNull(c.governors)},
        {"energyPreferences", ListOrNull(c.energyPreferences)},
        {"frequencyDriver", TextOrNull(c.frequencyDriver)},
        {"boost", TextOrNull(c.boost)},
        {"minKHz", CountOrNull(c.minKHz)},
        {"maxKHz", CountOrNull(c.maxKHz)},
        {"loadAverage", NumberOrNull(c.loadAverage)},
        {"power", TextOrNull(c.power)},
        {"throttleEvents", CountOrNull(c.throttleEvents)},
        {"swapPages", CountOrNull(c.swapPages)},
        {"fileSystem", TextOrNull(c.fileSystem)},
        {"mountOptions", TextOrNull(c.mountOptions)},
        {"filesCompressed", TextOrNull(c.filesCompressed)},
    };
}

// A missing, null or empty member (an empty CSV cell) reads as unknown.
bool Unknown(const QJsonValue& value) {
    // Empty text has to be caught before the conversion to a number, which would turn it into 0, a
    // value that looks measured.
    return value.isNull() || value.isUndefined() || (value.isString() && value.toString().isEmpty());
}
// Here 0 is kept as a value and only an unknown member gives the fallback, unlike Number, which
// returns 0 for both.
double NumberOr(const QJsonObject& o, const char* name, double unknown) {
    const QJsonValue value = o.value(QLatin1String(name));
    return Unknown(value) ? unknown : value.toVariant().toDouble();
}
std::int64_t CountOr(const QJsonObject& o, const char* name) {
    const QJsonValue value = o.value(QLatin1String(name));
    // The -1 is what CountOrNull writes as null, so an unknown count survives writing and reading.
    return Unknown(value) ? -1 : value.toVariant().toLongLong();
}
// An array, or its items in one text separated by spaces (as a CSV cell holds them).
QStringList List(const QJsonObject& o, const char* name) {
    const QJsonValue value = o.value(QLatin1String(name));
    // Null or a missing member has no text, and splitting nothing gives an empty list. With
    // SkipEmptyParts "a  b" gives two items, not three.
    if (!value.isArray()) return value.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList list;
    for (const QJsonValue item : value.toArray()) list << item.toString();
    return list;
}

// Texts need no check for unknown: null reads as empty text, which is the record's own form of
// unknown. The counts and the load average do need it, since their unknown is -1.
RunConditions ConditionsFromJson(const QJsonObject& o) {
    RunConditions c;
    c.kernel = Text(o, "kernel");
    c.virtualMachine = Text(o, "virtualMachine");
    c.container = Text(o, "container");
    c.governors = List(o, "governors");
    c.energyPreferences = List(o, "energyPreferences");
    c.frequencyDriver = Text(o, "frequencyDriver");
    c.boost = Text(o, "boost");
    c.minKHz = CountOr(o, "minKHz");
    c.maxKHz = CountOr(o, "maxKHz");
    c.loadAverage = NumberOr(o, "loadAverage", -1);
    c.power = Text(o, "power");
    c.throttleEvents = CountOr(o, "throttleEvents");
    c.swapPages = CountOr(o, "swapPages");
    c.fileSystem = Text(o, "fileSystem");
    c.mountOptions = Text(o, "mountOptions");
    c.filesCompressed = Text(o, "filesCompressed");
    return c;
}

QJsonObject TestToJson(const TestResult& t) {
    QJsonObject test{
        {"key", t.key}, {"tenths", qint64(t.tenths)}, {"seconds", t.seconds}, {"rate", t.rate}, {"unit", t.unit}};
    // only where it happened, so that the records of every other test stay as they were
    if (t.compressed) test.insert(QLatin1String("compressed"), true);
    test.insert(QLatin1String("revision"), t.revision);
    // The -1 of an unknown share is written as null and read back as -1 by TestFromJson; 0 means
    // that the other processes used nothing.
    test.insert(QLatin1String("othersCpu"), NumberOrNull(t.othersCpu));
    // Only a test with copies gets the member, so a single-core test's object stays short and
    // reads back with the default scaling.
    if (t.scaling.copies > 0) test.insert(QLatin1String("scaling"), ScalingToJson(t.scaling));
    return test;
}

// The values follow the order of TestResult's members, so a new member there must take the same
// place here. Members that older records lack fall back to false, 0, -1 or an empty scaling.
TestResult TestFromJson(const QJsonObject& o) {
    return TestResult{Text(o, "key"),
                      Integer(o, "tenths"),
                      Number(o, "seconds"),
                      Number(o, "rate"),
                      Text(o, "unit"),
                      o.value(QLatin1String("compressed")).toVariant().toBool(),
                      Int(o, "revision"),
                      NumberOr(o, "othersCpu", -1),
                      ScalingFromJson(o.value(QLatin1String("scaling")).toObject())};
}

// Each label becomes a member of its own, with the tag's name as the member's name, so the names
// are not fixed as they are elsewhere in the record.
QJsonObject TagsToJson(const RunTags& tags) {
    QJsonObject object;
    for (auto tag = tags.begin(); tag != tags.end(); ++tag) object[tag.key()] = tag.value();
    return object;
}

}  // namespace

QJsonObject RunToJson(const RunRecord& run) {
    QJsonArray tests;
    // The array keeps the order of the run's tests, which is their only record of the order they
    // ran in.
    for (const TestResult& test : run.tests) tests.append(TestToJson(test));
    QJsonObject object{
        {"format", run.format},
        {"date", DateText(run.date)},
        {"complete", run.complete},
        {"yourName", run.yourName},
        {"pcName", run.pcName},
        {"machine", MachineToJson(run.machine)},
        {"programVersion", TextOrNull(run.programVersion)},
        {"conditions", ConditionsToJson(run.conditions)},
        {"tests", tests},
    };
    // Left out when empty, so that an older record reads and writes back unchanged.
    for (const auto& [name, value] :
         {std::pair{"runId", run.runId}, {"machineId", run.machineId}, {"host", run.host}, {"session", run.session}})
        if (!value.isEmpty()) object[QLatin1String(name)] = value;
    // Like the ids above, tags appear only when there are some; reading a record without them
    // gives an empty set.
    if (!run.tags.isEmpty()) object[QLatin1String("tags")] = TagsToJson(run.tags);
    return object;
}

std::optional<RunRecord> RunFromJson(const QJsonObject& object) {
    RunRecord run;
    run.format = Int(object, "format");
    // A missing or unreadable format reads as 0 and is refused here, which also rejects objects
    // that are no run at all. A format above CurrentFormat is refused too, rather than read with
    // members this code does not know.
    if (run.format < 1 || run.format > RunRecord::CurrentFormat) return std::nullopt;
    run.date = QDateTime::fromString(Text(object, "date"), Qt::ISODate);
    // A run without a date could not be placed in time among the others, so the record is refused
    // as a whole.
    if (!run.date.isValid()) return std::nullopt;
    // Through QVariant the text "true" from a CSV cell counts as true, while "false", "0", empty
    // text and a missing member count as false.
    run.complete = object.value(QLatin1String("complete")).toVariant().toBool();
    run.yourName = Text(object, "yourName");
    run.pcName = Text(object, "pcName");
    run.machine = MachineFromJson(object.value(QLatin1String("machine")).toObject());
    run.programVersion = Text(object, "programVersion");
    run.conditions = ConditionsFromJson(object.value(QLatin1String("conditions")).toObject());
    for (const QJsonValue test : object.value(QLatin1String("tests")).toArray())
        run.tests.append(TestFromJson(test.toObject()));
    // Ids missing from the record stay empty here. Deriving them needs the exact line, which this
    // function does not have; WithDerivedIds does it.
    run.runId = Text(object, "runId");
    run.machineId = Text(object, "machineId");
    run.host = Text(object, "host");
    run.session = Text(object, "session");
    const QJsonObject tags = object.value(QLatin1String("tags")).toObject();
    for (auto tag = tags.begin(); tag != tags.end(); ++tag)  // a label no --tag could give is left out
        if (const auto parsed = ParseTag(tag.key() + QLatin1Char('=') + tag.value().toString()))
            run.tags.insert(parsed->first, parsed->second);
    return run;
}

// Compact output has no line breaks of its own, and JSON escapes those inside texts, so a run
// takes exactly one line. The line break that ends it is not included.
QByteArray RunToLine(const RunRecord& run) { return QJsonDocument(RunToJson(run)).toJson(QJsonDocument::Compact); }

std::optional<RunRecord> RunFromLine(const QByteArray& line) {
    const QJsonDocument document = QJsonDocument::fromJson(line);
    // A line that does not parse gives an empty document, which is no object, so broken JSON and
    // valid JSON of another kind are refused alike.
    if (!document.isObject()) return std::nullopt;
    return RunFromJson(document.object());
}
