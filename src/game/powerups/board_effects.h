// The two big moments on the board: a token floating up into the crystal, and the losers' homes burning under the
// winner's fireworks.
#pragma once

#include "engine/audio_source.h"
#include "game/match/token_script.h"

namespace kestrune {

// For light, where the colours of the paint would look muddy.
inline constexpr PerColour<Rgba> kPureColours{{Hex(0xFF0000), Hex(0x00FF00), Hex(0xFFEB04), Hex(0x0000FF)}};

class BoardEffects : public Owner {
 public:
  struct Home {
    Ref<MeshRenderer> renderer;
    Ref<Node> fire;
  };
  struct View {
    Ref<Node> tokenFinalPosEffect;
    Ref<MeshRenderer> crystal;
    PerColour<Home> homes;
    Ref<AudioSource> fireWork;  // On the node of the fireworks.
    Ref<AudioSource> firesound_obj;
  };

  BoardEffects(Owner& whole, const View& view);

  // The board camera orbits from then on.
  static inline StaticEvent<> OnHousesBurning;
  void BurnHouses(Colour winner);
  void StopSounds() const;

 private:
  void OnTokenReachesFinalPos(TokenScript& token);
  Routine FloatUp(Ref<TokenScript> token);
  Routine Vanish(Ref<TokenScript> token);

  const View& view_;
};

}  // namespace kestrune
