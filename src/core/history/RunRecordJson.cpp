#include "core/history/RunRecordJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>

namespace {

// The date with its UTC offset written out, so that a run read elsewhere keeps its own local time.
QString DateText(const QDateTime& date) {
    return date.toOffsetFromUtc(date.offsetFromUtc()).toString(Qt::ISODate);
}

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
double Number(const QJsonObject& o, const char* name) { return o.value(QLatin1String(name)).toVariant().toDouble(); }
std::int64_t Integer(const QJsonObject& o, const char* name) {
    return o.value(QLatin1String(name)).toVariant().toLongLong();
}
int Int(const QJsonObject& o, const char* name) { return static_cast<int>(Integer(o, name)); }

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

QJsonObject ScalingToJson(const CopyScaling& s) {
    return QJsonObject{{"copies", s.copies},
                       {"ratio", s.ratio},
                       {"efficiency", s.Efficiency()},
                       {"physicalCores", s.physicalCores},
                       {"logicalProcessors", s.logicalProcessors},
                       {"startSkewMs", s.startSkewMs},
                       {"warning", s.warning}};
}

CopyScaling ScalingFromJson(const QJsonObject& o) {
    return CopyScaling{Int(o, "copies"), Number(o, "ratio"), Int(o, "physicalCores"), Int(o, "logicalProcessors"),
                       Number(o, "startSkewMs"), Text(o, "warning")};
}

// The revision and the copies' scaling only where there are such (records made before revisions have none).
QJsonObject TestToJson(const TestResult& t) {
    QJsonObject test{{"key", t.key}, {"tenths", qint64(t.tenths)}, {"seconds", t.seconds}, {"rate", t.rate},
                     {"unit", t.unit}};
    if (t.revision > 0) test.insert(QLatin1String("revision"), t.revision);
    if (t.scaling.copies > 0) test.insert(QLatin1String("scaling"), ScalingToJson(t.scaling));
    return test;
}

TestResult TestFromJson(const QJsonObject& o) {
    return TestResult{Text(o, "key"),  Integer(o, "tenths"), Number(o, "seconds"),
                      Number(o, "rate"), Text(o, "unit"),    Int(o, "revision"),
                      ScalingFromJson(o.value(QLatin1String("scaling")).toObject())};
}

}  // namespace

QJsonObject RunToJson(const RunRecord& run) {
    QJsonArray tests;
    for (const TestResult& test : run.tests) tests.append(TestToJson(test));
    return QJsonObject{
        {"format", run.format},
        {"date", DateText(run.date)},
        {"complete", run.complete},
        {"yourName", run.yourName},
        {"pcName", run.pcName},
        {"machine", MachineToJson(run.machine)},
        {"tests", tests},
    };
}

std::optional<RunRecord> RunFromJson(const QJsonObject& object) {
    RunRecord run;
    run.format = Int(object, "format");
    if (run.format != RunRecord::CurrentFormat) return std::nullopt;
    run.date = QDateTime::fromString(Text(object, "date"), Qt::ISODate);
    if (!run.date.isValid()) return std::nullopt;
    run.complete = object.value(QLatin1String("complete")).toVariant().toBool();
    run.yourName = Text(object, "yourName");
    run.pcName = Text(object, "pcName");
    run.machine = MachineFromJson(object.value(QLatin1String("machine")).toObject());
    for (const QJsonValue test : object.value(QLatin1String("tests")).toArray())
        run.tests.append(TestFromJson(test.toObject()));
    return run;
}

QByteArray RunToLine(const RunRecord& run) { return QJsonDocument(RunToJson(run)).toJson(QJsonDocument::Compact); }

std::optional<RunRecord> RunFromLine(const QByteArray& line) {
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject()) return std::nullopt;
    return RunFromJson(document.object());
}
