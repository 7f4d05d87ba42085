#include "ui/shell/IntentService.h"

#include "app/intents/TimerIntents.h"
#include "app/model/TimerModel.h"

namespace bexo {

namespace {

QString reply(const IntentAnswer& answer, QString& outcome)
{
    outcome = QString::fromStdString(toText(answer.outcome));
    return QString::fromStdString(answer.dialog);
}

} // namespace

IntentService::IntentService(QObject* busObject, ModelSource model)
    : QDBusAbstractAdaptor(busObject)
    , model_(std::move(model))
{
}

QString IntentService::Start(QString& outcome)
{
    return reply(TimerIntents::start(model_().get(), std::nullopt), outcome);
}

QString IntentService::StartFor(double seconds, QString& outcome)
{
    return reply(TimerIntents::start(model_().get(), seconds), outcome);
}

QString IntentService::Pause(QString& outcome)
{
    return reply(TimerIntents::pause(model_().get()), outcome);
}

QString IntentService::Add(double seconds, const QString& name, QString& outcome)
{
    return reply(TimerIntents::add(model_().get(), seconds, name.toStdString()), outcome);
}

} // namespace bexo
