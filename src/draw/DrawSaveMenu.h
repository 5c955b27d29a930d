// Panels of the drawing module that no scene opens yet: a save-and-share menu, a three-way chooser of the kind of
// background, and an oven switch turned by dragging its knob round.
#pragma once

#include <array>
#include <string>

#include "draw/VQPanelMenu.h"
#include "engine/widgets/ControlButton.h"
#include "kit/WVRotateSprite.h"

namespace TavrelDraw {

class VQPlusControlButton;

// What saving and sharing do is left to whoever opens the menu, which passes in one selector for
// each of the four ways out. The menu holds them until a setter replaces them or the menu itself
// goes.
class DrawSaveMenu : public VQPanelMenu {
public:
    [[nodiscard]] static DrawSaveMenu* create();
    bool init() override;

    /// Kept for whoever wants it; the menu itself uses the panel's close button.
    [[nodiscard]] virtual engine::ControlButton* getCloseButton() const { return closeButton_.get(); }
    // Assigning to the Ref makes the menu a co-owner of the new button and gives up its hold on
    // the one before, so a caller need not keep the button alive for the menu's sake.
    virtual void setCloseButton(engine::ControlButton* button) { closeButton_ = button; }
    [[nodiscard]] virtual const Selector& getSaveToAlbumSelector() const { return saveToAlbumSelector_; }
    // Taken by value and moved into place, so the captures of a lambda live inside the menu from
    // here on. Anything captured by pointer must outlive the menu, or the selector has to be
    // replaced first.
    virtual void setSaveToAlbumSelector(Selector selector) { saveToAlbumSelector_ = std::move(selector); }
    [[nodiscard]] virtual const Selector& getShareToTwitterSelector() const { return shareToTwitterSelector_; }
    virtual void setShareToTwitterSelector(Selector selector) { shareToTwitterSelector_ = std::move(selector); }
    [[nodiscard]] virtual const Selector& getShareToFacebookSelector() const { return shareToFacebookSelector_; }
    virtual void setShareToFacebookSelector(Selector selector) { shareToFacebookSelector_ = std::move(selector); }
    [[nodiscard]] virtual const Selector& getShareWithMailSelector() const { return shareWithMailSelector_; }
    virtual void setShareWithMailSelector(Selector selector) { shareWithMailSelector_ = std::move(selector); }

    // These take the sender as a plain Object, the form in which buttons report to their handlers,
    // so code that needs the button itself has to cast down.
    void albumButtonPressedCallback(engine::Object* sender);
    void twitterBtnPressedCallback(engine::Object* sender);
    void facebookBtnPressedCallback(engine::Object* sender);
    void mailBtnPressedCallback(engine::Object* sender);

private:
    engine::Ref<engine::ControlButton> closeButton_;
    Selector saveToAlbumSelector_, shareToTwitterSelector_, shareToFacebookSelector_, shareWithMailSelector_;
};

// The album call has a selector apart from the value-changed one, so an opener can handle it
// separately from the choice held in selectedIndex_.
class DrawBgTypeSegmentedControl : public engine::Node {
public:
    using Selector = std::function<void(engine::Object* sender)>;

    [[nodiscard]] static DrawBgTypeSegmentedControl* create();
    bool init() override;

    [[nodiscard]] virtual int getSelectedIndex() const { return selectedIndex_; }
    /// 0 a plain colour, 1 a picture.
    virtual void setSelectedIndex(int index);
    [[nodiscard]] virtual engine::Object* getListener() const { return listener_; }
    // Stored as a raw pointer without a reference: the listener must outlive its use by the
    // control, or be set back to null before it goes.
    virtual void setListener(engine::Object* listener) { listener_ = listener; }
    [[nodiscard]] virtual const Selector& getValueChangedSelector() const { return valueChangedSelector_; }
    virtual void setValueChangedSelector(Selector selector) { valueChangedSelector_ = std::move(selector); }
    [[nodiscard]] virtual const Selector& getSysAlbumCallSelector() const { return sysAlbumCallSelector_; }
    virtual void setSysAlbumCallSelector(Selector selector) { sysAlbumCallSelector_ = std::move(selector); }
    [[nodiscard]] virtual VQPlusControlButton* getPureColorButton() const { return pureColorButton_; }
    virtual void setPureColorButton(VQPlusControlButton* button) { pureColorButton_ = button; }
    [[nodiscard]] virtual VQPlusControlButton* getImageButton() const { return imageButton_; }
    virtual void setImageButton(VQPlusControlButton* button) { imageButton_ = button; }
    [[nodiscard]] virtual VQMenuControlButton* getSysAlbumButton() const { return sysAlbumButton_; }
    virtual void setSysAlbumButton(VQMenuControlButton* button) { sysAlbumButton_ = button; }

    void segButtonPressedCallback(engine::Object* sender);

private:
    // Neither of the two documented values, so a first choice of 0 differs from the starting state
    // and cannot be mistaken for no change.
    int selectedIndex_ = -1;
    engine::Object* listener_ = nullptr;
    // Both are empty until set, and calling an empty std::function throws std::bad_function_call,
    // so test one before running it.
    Selector valueChangedSelector_, sysAlbumCallSelector_;
    // The three buttons are held without a reference. The pointers stay valid as long as something
    // else owns the buttons, and replacing one through its setter does not release the old button.
    VQPlusControlButton* pureColorButton_ = nullptr;
    VQPlusControlButton* imageButton_ = nullptr;
    VQMenuControlButton* sysAlbumButton_ = nullptr;
};

}  // namespace TavrelDraw

class MicroWaveSwitchSptrite;

// Both calls pass the switch itself, so one delegate can serve several ovens and tell them apart.
class MicroWaveSwitchSptriteDelegate {
public:
    virtual ~MicroWaveSwitchSptriteDelegate() = default;
    virtual void didStartMicroWave(MicroWaveSwitchSptrite* microWave) = 0;
    virtual void didStopMicroWave(MicroWaveSwitchSptrite* microWave) = 0;
};

/// A dial with a knob: turned past its stop angle and let go, the oven starts.
class MicroWaveSwitchSptrite : public engine::Sprite, public WVRotateSpriteDelegate {
public:
    static constexpr unsigned kEffectId = 20000;
    static constexpr float kBlinkDuration = 1;

    // initSprite has parameters for the knob and arrow files but none for the bottom picture or
    // the stop angle, so those two have to be dealt with outside it.
    [[nodiscard]] static MicroWaveSwitchSptrite* spriteWithBomttomImageAndSwitchImage(const std::string& bottomFile,
                                                                                      const std::string& switchFile,
                                                                                      const std::string& arrowFile,
                                                                                      float stopAngle);
    virtual bool initSprite(const std::string& switchFile, const std::string& arrowFile);
    [[nodiscard]] virtual MicroWaveSwitchSptriteDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(MicroWaveSwitchSptriteDelegate* delegate) { delegate_ = delegate; }
    void didStartRotateSprite(WVRotateSprite* sprite) override;
    void didRotateSprite(WVRotateSprite* sprite) override;
    void didEndRotateSprite(WVRotateSprite* sprite) override;

    void setTouchEnabled(bool enabled);
    void setArrowSpriteVisible(bool visible);
    void startMicroWave();
    void stopMicroWave();

    [[nodiscard]] WVRotateSprite* getSwitch() const { return switch_; }
    [[nodiscard]] bool isArmed() const { return armed_; }

private:
    engine::Sprite* arrow_ = nullptr;
    // Null until setDelegate is called and not owned, so check it before each notification and
    // clear it if the delegate goes first.
    MicroWaveSwitchSptriteDelegate* delegate_ = nullptr;
    // Null until the knob has been made, so getSwitch is of use after initialisation, not before.
    WVRotateSprite* switch_ = nullptr;
    bool armed_ = false;
    float stopAngle_ = 0;
    unsigned effectId_ = 0;
};
