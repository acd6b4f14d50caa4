// Usage: corbelune_bench FOLDER [case...]
// Every measurement runs in a child process, so that it starts cold and its peak memory is its own.

#include "bench.h"
#include "platform/guard.h"
#include "platform/text.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace bench;

namespace {

constexpr char ChildOption[] = "--child";

struct Figures {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

const Case& caseNamed(const QString& name)
{
    const auto found = std::ranges::find(cases(), name, &Case::name);
    if (found == cases().end())
        throw Error(Error::InvalidArgument, "No such case: " + name);
    return *found;
}

/// The middle one, or the mean of the two in the middle.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double peakMegabytes()
{
    const QByteArray status = readFile("/proc/self/status");
    return std::atof(status.constData() + status.indexOf("VmHWM:") + 6) / 1024;
}

void runChild(const QString& name, const QString& role, const QString& folder, const QString& keptFolder)
{
    const Case& measured = caseNamed(name);
    Run run(folder, keptFolder);
    (role == "prepare" ? measured.prepare : role == "floor" ? measured.floor : measured.measure)(run);
    std::printf("%f %f\n", run.milliseconds(), peakMegabytes());
}

class Runner {
public:
    Runner(const QString& folder, const Case& measured)
        : m_folder(folder)
        , m_case(measured)
        , m_kept(joinPath(folder, "kept-XXXXXX"))
    {
    }

    /// The machine's speed drifts over a run, between states far apart: each repeat takes the measure, the small base
    /// and the floor in turn, and has a ratio and a growth of its own. The medians over the repeats count, with the
    /// least and the greatest ratio beside them.
    void report()
    {
        std::vector<std::pair<QString, Size>> phases{{"measure", Size::Large}, {"measure", Size::Small}};
        if (m_case.floor)
            phases.emplace_back("floor", Size::Large);
        else if (m_case.floorSize != Size::Small)
            phases.emplace_back("measure", m_case.floorSize);
        std::vector<double> measures, floors, ratios, growths;
        double peakMegabytes = 0;
        for (int repeat = 0; repeat < m_case.repeats; ++repeat) {
            std::vector<Figures> figures;
            for (const auto& [role, size] : phases)
                figures.push_back(once(role, size));
            measures.push_back(figures.front().milliseconds);
            floors.push_back(figures.back().milliseconds);
            ratios.push_back(measures.back() / floors.back());
            growths.push_back(measures.back() / figures[1].milliseconds);
            peakMegabytes = std::max(peakMegabytes, figures.front().peakMegabytes);
        }
        std::printf("%s\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.1f\t%.0f\n", qPrintable(m_case.name), median(measures),
                    median(floors), median(ratios), std::ranges::min(ratios), std::ranges::max(ratios), median(growths),
                    peakMegabytes);
        std::fflush(stdout);
    }

private:
    QString cachedBase(Size size) const
    {
        const QString name = QStringList{"example", "small", "large"}[int(size)];
        QString path = joinPath(m_folder, compose("%1-%2.mdb", name, BaseVersion));
        if (!QFileInfo::exists(path))
            buildBase(path, Run(m_kept.path(), {}).session.Mot_De_Passe(), size);
        return path;
    }

    /// Runs one phase in a child process, on a fresh copy of its base, after the case's preparation for that size.
    Figures once(const QString& role, Size size)
    {
        const QString kept = m_kept.filePath(toText(int(size)));
        if (QDir().mkdir(kept) && m_case.prepare)
            once("prepare", size);
        const QTemporaryDir scratch(joinPath(m_folder, "run-XXXXXX"));
        copyFile(cachedBase(size), scratch.filePath("Base.mdb"));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {ChildOption, m_case.name, role, scratch.path(), kept});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            throw Error(Error::Internal, compose("The case %1 failed (%2).", m_case.name, role));
        const QByteArrayList figures = child.readAllStandardOutput().trimmed().split(' ');
        return {figures.value(0).toDouble(), figures.value(1).toDouble()};
    }

    QString m_folder;
    const Case& m_case;
    QTemporaryDir m_kept;
};

void runCases(const QString& folder, QStringList names)
{
    QDir().mkpath(folder);
    if (names.isEmpty()) {
        for (const Case& known : cases())
            names += known.name;
    }
    std::puts("case\tms\tfloor_ms\tratio\tratio_min\tratio_max\tgrowth\tpeak_mb");
    for (const QString& name : names)
        Runner(folder, caseNamed(name)).report();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const auto error = attempt([&] {
        if (arguments.value(0) == ChildOption)
            runChild(arguments.value(1), arguments.value(2), arguments.value(3), arguments.value(4));
        else
            runCases(arguments.value(0, "bench-data"), arguments.mid(1));
    });
    if (error)
        std::fprintf(stderr, "%s\n", error->what());
    return error ? EXIT_FAILURE : EXIT_SUCCESS;
}
