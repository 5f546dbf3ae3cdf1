<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Manor" tilewidth="1280" tileheight="900" tilecount="81" columns="0">
 <grid orientation="isometric" width="256" height="128"/>
 <tile id="0">
  <image width="256" height="128" source="../../tiles/bed.svg"/>
 </tile>
 <tile id="1">
  <image width="256" height="280" source="../../tiles/bed_weeds.svg"/>
 </tile>
 <tile id="2">
  <image width="256" height="250" source="../../tiles/bench_broken.svg"/>
 </tile>
 <tile id="3">
  <image width="256" height="240" source="../../tiles/bush.svg"/>
 </tile>
 <tile id="4">
  <image width="256" height="240" source="../../tiles/bush_bloom.svg"/>
 </tile>
 <tile id="5">
  <image width="256" height="240" source="../../tiles/bush_violet.svg"/>
 </tile>
 <tile id="6">
  <image width="512" height="900" source="../../tiles/door_boarded_r.svg"/>
 </tile>
 <tile id="7">
  <image width="512" height="900" source="../../tiles/facade_tower_round_r.svg"/>
 </tile>
 <tile id="8">
  <image width="512" height="900" source="../../tiles/facade_tower_square_r.svg"/>
 </tile>
 <tile id="9">
  <image width="512" height="900" source="../../tiles/facade_wall_chimney_r.svg"/>
 </tile>
 <tile id="10">
  <image width="512" height="900" source="../../tiles/facade_wall_ivy_r.svg"/>
 </tile>
 <tile id="11">
  <image width="512" height="900" source="../../tiles/facade_window_broken_r.svg"/>
 </tile>
 <tile id="12">
  <image width="512" height="900" source="../../tiles/facade_window_lit_r.svg"/>
 </tile>
 <tile id="13">
  <image width="256" height="170" source="../../tiles/flowers.svg"/>
 </tile>
 <tile id="14">
  <image width="320" height="330" source="../../tiles/gate_broken.svg"/>
 </tile>
 <tile id="15">
  <image width="256" height="128" source="../../tiles/grass.svg"/>
 </tile>
 <tile id="16">
  <image width="256" height="128" source="../../tiles/grass_b.svg"/>
 </tile>
 <tile id="17">
  <image width="256" height="128" source="../../tiles/grass_c.svg"/>
 </tile>
 <tile id="18">
  <image width="256" height="128" source="../../tiles/grass_flowers.svg"/>
 </tile>
 <tile id="19">
  <image width="256" height="128" source="../../tiles/grass_tall.svg"/>
 </tile>
 <tile id="20">
  <image width="256" height="128" source="../../tiles/gravel.svg"/>
 </tile>
 <tile id="21">
  <image width="256" height="128" source="../../tiles/gravel_bl.svg"/>
 </tile>
 <tile id="22">
  <image width="256" height="128" source="../../tiles/gravel_tlbr.svg"/>
 </tile>
 <tile id="23">
  <image width="256" height="300" source="../../tiles/hedge_wild.svg"/>
 </tile>
 <tile id="24">
  <image width="256" height="460" source="../../tiles/ladder.svg"/>
 </tile>
 <tile id="25">
  <image width="256" height="340" source="../../tiles/lantern_out.svg"/>
 </tile>
 <tile id="26">
  <image width="256" height="240" source="../../tiles/lavender.svg"/>
 </tile>
 <tile id="27">
  <image width="256" height="128" source="../../tiles/path_overgrown_brbl.svg"/>
 </tile>
 <tile id="28">
  <image width="256" height="128" source="../../tiles/path_overgrown_tlbr.svg"/>
 </tile>
 <tile id="29">
  <image width="256" height="128" source="../../tiles/path_overgrown_tltr.svg"/>
 </tile>
 <tile id="30">
  <image width="256" height="250" source="../../tiles/planter_empty.svg"/>
 </tile>
 <tile id="31">
  <image width="256" height="240" source="../../tiles/wheelbarrow.svg"/>
 </tile>
 <tile id="32">
  <image width="512" height="900" source="../../tiles/window_boarded_r.svg"/>
 </tile>
 <tile id="33">
  <image width="256" height="128" source="../../tiles/walkable.svg"/>
 </tile>
 <tile id="34">
  <image width="256" height="128" source="../../tiles/fog.svg"/>
 </tile>
 <tile id="35">
  <image width="1280" height="640" source="../../tiles/garden_path_v1.svg"/>
 </tile>
 <tile id="36">
  <image width="1280" height="640" source="../../tiles/garden_path_v2.svg"/>
 </tile>
 <tile id="37">
  <image width="1280" height="640" source="../../tiles/garden_path_v3.svg"/>
 </tile>
 <tile id="38">
  <image width="256" height="280" source="../../tiles/garden_bed_west_v1.svg"/>
 </tile>
 <tile id="39">
  <image width="256" height="280" source="../../tiles/garden_bed_west_v2.svg"/>
 </tile>
 <tile id="40">
  <image width="256" height="280" source="../../tiles/garden_bed_west_v3.svg"/>
 </tile>
 <tile id="41">
  <image width="256" height="280" source="../../tiles/garden_bed_east_v1.svg"/>
 </tile>
 <tile id="42">
  <image width="256" height="280" source="../../tiles/garden_bed_east_v2.svg"/>
 </tile>
 <tile id="43">
  <image width="256" height="280" source="../../tiles/garden_bed_east_v3.svg"/>
 </tile>
 <tile id="44">
  <image width="256" height="340" source="../../tiles/garden_lantern_gate_v1.svg"/>
 </tile>
 <tile id="45">
  <image width="256" height="340" source="../../tiles/garden_lantern_gate_v2.svg"/>
 </tile>
 <tile id="46">
  <image width="256" height="340" source="../../tiles/garden_lantern_gate_v3.svg"/>
 </tile>
 <tile id="47">
  <image width="256" height="340" source="../../tiles/garden_lantern_gate_SpecialOffer.svg"/>
 </tile>
 <tile id="48">
  <image width="256" height="340" source="../../tiles/garden_lantern_house_v1.svg"/>
 </tile>
 <tile id="49">
  <image width="256" height="340" source="../../tiles/garden_lantern_house_v2.svg"/>
 </tile>
 <tile id="50">
  <image width="256" height="340" source="../../tiles/garden_lantern_house_v3.svg"/>
 </tile>
 <tile id="51">
  <image width="256" height="340" source="../../tiles/garden_lantern_house_SpecialOffer.svg"/>
 </tile>
 <tile id="52">
  <image width="256" height="250" source="../../tiles/garden_bench_v1.svg"/>
 </tile>
 <tile id="53">
  <image width="256" height="250" source="../../tiles/garden_bench_v2.svg"/>
 </tile>
 <tile id="54">
  <image width="256" height="250" source="../../tiles/garden_bench_v3.svg"/>
 </tile>
 <tile id="55">
  <image width="256" height="250" source="../../tiles/garden_bench_SpecialOffer.svg"/>
 </tile>
 <tile id="56">
  <image width="320" height="330" source="../../tiles/garden_gate_v1.svg"/>
 </tile>
 <tile id="57">
  <image width="320" height="330" source="../../tiles/garden_gate_v2.svg"/>
 </tile>
 <tile id="58">
  <image width="320" height="330" source="../../tiles/garden_gate_v3.svg"/>
 </tile>
 <tile id="59">
  <image width="256" height="300" source="../../tiles/garden_hedge_v1.svg"/>
 </tile>
 <tile id="60">
  <image width="256" height="300" source="../../tiles/garden_hedge_v2.svg"/>
 </tile>
 <tile id="61">
  <image width="256" height="300" source="../../tiles/garden_hedge_v3.svg"/>
 </tile>
 <tile id="62">
  <image width="256" height="250" source="../../tiles/garden_planter_v1.svg"/>
 </tile>
 <tile id="63">
  <image width="256" height="250" source="../../tiles/garden_planter_v2.svg"/>
 </tile>
 <tile id="64">
  <image width="256" height="250" source="../../tiles/garden_planter_v3.svg"/>
 </tile>
 <tile id="65">
  <image width="512" height="900" source="../../tiles/facade_window_west_v1.svg"/>
 </tile>
 <tile id="66">
  <image width="512" height="900" source="../../tiles/facade_window_west_v2.svg"/>
 </tile>
 <tile id="67">
  <image width="512" height="900" source="../../tiles/facade_window_west_v3.svg"/>
 </tile>
 <tile id="68">
  <image width="512" height="900" source="../../tiles/facade_window_middle_v1.svg"/>
 </tile>
 <tile id="69">
  <image width="512" height="900" source="../../tiles/facade_window_middle_v2.svg"/>
 </tile>
 <tile id="70">
  <image width="512" height="900" source="../../tiles/facade_window_middle_v3.svg"/>
 </tile>
 <tile id="71">
  <image width="512" height="900" source="../../tiles/facade_door_v1.svg"/>
 </tile>
 <tile id="72">
  <image width="512" height="900" source="../../tiles/facade_door_v2.svg"/>
 </tile>
 <tile id="73">
  <image width="512" height="900" source="../../tiles/facade_door_v3.svg"/>
 </tile>
 <tile id="74">
  <image width="512" height="900" source="../../tiles/facade_window_east_v1.svg"/>
 </tile>
 <tile id="75">
  <image width="512" height="900" source="../../tiles/facade_window_east_v2.svg"/>
 </tile>
 <tile id="76">
  <image width="512" height="900" source="../../tiles/facade_window_east_v3.svg"/>
 </tile>
 <tile id="77">
  <image width="512" height="256" source="../../tiles/court_flagstones_small.svg"/>
 </tile>
 <tile id="78">
  <image width="1024" height="512" source="../../tiles/court_lawn_a.svg"/>
 </tile>
 <tile id="79">
  <image width="1024" height="512" source="../../tiles/court_lawn_b.svg"/>
 </tile>
 <tile id="80">
  <image width="512" height="256" source="../../tiles/court_lawn_small.svg"/>
 </tile>
</tileset>
