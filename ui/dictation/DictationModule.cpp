// The dictation module (bexo-dictation.so): PocketSphinx and Qt Multimedia's
// capture and input list, loaded by the app after its tray icon shows.

#include <QCoreApplication>
#include <QMediaDevices>

#include "ui/dictation/DictationEngines.h"
#include "ui/dictation/PocketSphinxRecognizer.h"
#include "ui/dictation/QtAudioEngine.h"

namespace bexo {

namespace {

class ModuleEngines final : public DictationEngines {
public:
    std::shared_ptr<Recognizer> makeRecognizer(const PocketSphinxModel& model) override
    {
        return std::make_shared<PocketSphinxRecognizer>(model);
    }
    std::shared_ptr<AudioEngine> makeAudioEngine() override { return std::make_shared<QtAudioEngine>(); }
    bool hasInput() override { return !QMediaDevices::audioInputs().isEmpty(); }
    void followInputs(std::function<void()> changed) override
    {
        if (!inputs_) inputs_ = new QMediaDevices(QCoreApplication::instance());
        QObject::connect(inputs_, &QMediaDevices::audioInputsChanged, inputs_, std::move(changed));
    }

private:
    QMediaDevices* inputs_ = nullptr;
};

} // namespace

} // namespace bexo

extern "C" __attribute__((visibility("default"))) bexo::DictationEngines* bexo_dictation_engines()
{
    static bexo::ModuleEngines engines;
    return &engines;
}
