// Every line that the tutorial's guide says, by its voice clip. The steps type them, and the build speaks them into
// the clips of the same numbers, without their markup. Steps that type their own authored text take it from here.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/audio/guide_clips.h"

namespace kestrune {

inline constexpr std::array<std::string_view, kGuideClips> kTutorialLines{
    // Rolling, leaving the base, moving.
    "Welcome to Kestrune! I'm here to show you<br>how to play. Tap anywhere to go on.",
    "Tap your dice to roll it.<br>Let's hope for a six!",
    "A six! Only a six brings a token<br>out of its base onto the board.",
    "Tap the marked token<br>to bring it out. A six rolls again!",
    "Roll once more. Your token walks<br>as many squares as the dice shows.",
    "Another six! Tap the marked token<br>to bring a second one out.",
    "You rolled a four.<br>Tap either of your tokens to move it.",
    "Land on an enemy token to send it<br>back to its base. Let's try it!",
    // Killing, being killed, the power-up information.
    "Great hit! That enemy token is back in<br>its base and must roll a six again.",
    "Tap this button to read<br>what every power-up does.",
    "Sixes bring extra turns.<br>Let's roll another one!",
    "A six can also move a token<br>six squares, like this one.",
    "Ouch! The enemy landed on your token<br>and sent it back to its base.",
    // The shield, the freeze, reaching home.
    "Watch out! An enemy is close.<br>Use the shield to protect your token!",
    "Your token is shielded.<br>The enemy cannot hit it for a while!",
    "If only one token is alive,<br> it takes auto turn on diceroll.",
    "Press the freeze power,<br>then pick the enemy's home to freeze it.",
    "You froze the enemy! They won’t move for one turn!",
    "See! The enemy is frozen, and it’s your turn again!",
    "Time to learn how to reach home with your token!",
    // The nuke, the respawn, the double turn and the win.
    "Congrats! Your token reached home<br>successfully",
    "When a token reaches home<br> the nuke powerup will activate",
    "Let's learn how to use<br> nuke powerup!",
    "Boom! The nuke sent that enemy token<br>straight back to its base.",
    "No six in sight! Time to bring<br> a token back with the respawn power-up!",
    "Hurray! One of your<br>token is revived.",
    "Two sixes back-to-back!<br> Your double turn power-up is now activated!",
    "This power-up lets you roll the dice twice, even without landing a six!",
    "When the time comes, we’ll unleash<br> this power-up to our advantage!",
    "Now, let’s learn how to win the game! ",
    "The key to victory: Get all your<br> tokens safely home! ",
    "Enemy closing in? Hit the double turn and<br> make a quick escape home!",
    "Winner! Your strategy led you to triumph!",
    "Congratulations! You’ve dominated the game!",
};
static_assert(!kTutorialLines.back().empty(), "every guide clip has a line");

}  // namespace kestrune
