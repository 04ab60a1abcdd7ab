#include "tool_run.h"

#include <QProcess>

ToolRun runTool(const QString& program, const QStringList& args, const ToolOptions& options)
{
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    if (!options.environment.isEmpty())
        p.setProcessEnvironment(options.environment);
    if (!options.folder.isEmpty())
        p.setWorkingDirectory(options.folder);
    if (options.inChild)
        p.setChildProcessModifier(options.inChild);
    p.start();
    p.write(options.input);
    p.closeWriteChannel();
    ToolRun r;
    if (!p.waitForFinished(120 * 1000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}
