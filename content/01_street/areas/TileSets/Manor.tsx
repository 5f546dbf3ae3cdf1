<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Manor" tilewidth="384" tileheight="560" tilecount="52" columns="0">
 <grid orientation="isometric" width="256" height="128"/>
 <tile id="0">
  <image width="256" height="250" source="../../tiles/bench_broken.svg"/>
 </tile>
 <tile id="1">
  <image width="256" height="240" source="../../tiles/bush.svg"/>
 </tile>
 <tile id="2">
  <image width="256" height="240" source="../../tiles/bush_bloom.svg"/>
 </tile>
 <tile id="3">
  <image width="256" height="240" source="../../tiles/bush_violet.svg"/>
 </tile>
 <tile id="4">
  <image width="256" height="128" source="../../tiles/cobbles.svg"/>
 </tile>
 <tile id="5">
  <image width="256" height="128" source="../../tiles/cobbles_b.svg"/>
 </tile>
 <tile id="6">
  <image width="256" height="128" source="../../tiles/cobbles_bl.svg"/>
 </tile>
 <tile id="7">
  <image width="256" height="128" source="../../tiles/cobbles_c.svg"/>
 </tile>
 <tile id="8">
  <image width="256" height="128" source="../../tiles/cobbles_tr.svg"/>
 </tile>
 <tile id="9">
  <image width="256" height="220" source="../../tiles/crate.svg"/>
 </tile>
 <tile id="10">
  <image width="256" height="330" source="../../tiles/crates.svg"/>
 </tile>
 <tile id="11">
  <image width="256" height="170" source="../../tiles/flowers.svg"/>
 </tile>
 <tile id="12">
  <image width="256" height="128" source="../../tiles/grass.svg"/>
 </tile>
 <tile id="13">
  <image width="256" height="128" source="../../tiles/grass_b.svg"/>
 </tile>
 <tile id="14">
  <image width="256" height="128" source="../../tiles/grass_c.svg"/>
 </tile>
 <tile id="15">
  <image width="256" height="128" source="../../tiles/grass_flowers.svg"/>
 </tile>
 <tile id="16">
  <image width="256" height="128" source="../../tiles/grass_tall.svg"/>
 </tile>
 <tile id="17">
  <image width="256" height="340" source="../../tiles/lantern_out.svg"/>
 </tile>
 <tile id="18">
  <image width="256" height="240" source="../../tiles/lavender.svg"/>
 </tile>
 <tile id="19">
  <image width="256" height="278" source="../../tiles/railing_r0.svg"/>
 </tile>
 <tile id="20">
  <image width="256" height="278" source="../../tiles/railing_r1.svg"/>
 </tile>
 <tile id="21">
  <image width="256" height="278" source="../../tiles/railing_r2.svg"/>
 </tile>
 <tile id="22">
  <image width="256" height="300" source="../../tiles/signpost.svg"/>
 </tile>
 <tile id="23">
  <image width="384" height="560" source="../../tiles/tree_oak.svg"/>
 </tile>
 <tile id="24">
  <image width="256" height="128" source="../../tiles/walkable.svg"/>
 </tile>
 <tile id="25">
  <image width="256" height="128" source="../../tiles/fog.svg"/>
 </tile>
 <tile id="26">
  <image width="256" height="340" source="../../tiles/street_lantern_west_v1.svg"/>
 </tile>
 <tile id="27">
  <image width="256" height="340" source="../../tiles/street_lantern_west_v2.svg"/>
 </tile>
 <tile id="28">
  <image width="256" height="340" source="../../tiles/street_lantern_west_v3.svg"/>
 </tile>
 <tile id="29">
  <image width="256" height="340" source="../../tiles/street_lantern_east_v1.svg"/>
 </tile>
 <tile id="30">
  <image width="256" height="340" source="../../tiles/street_lantern_east_v2.svg"/>
 </tile>
 <tile id="31">
  <image width="256" height="340" source="../../tiles/street_lantern_east_v3.svg"/>
 </tile>
 <tile id="32">
  <image width="256" height="250" source="../../tiles/street_bench_v1.svg"/>
 </tile>
 <tile id="33">
  <image width="256" height="250" source="../../tiles/street_bench_v2.svg"/>
 </tile>
 <tile id="34">
  <image width="256" height="250" source="../../tiles/street_bench_v3.svg"/>
 </tile>
 <tile id="35">
  <image width="256" height="330" source="../../tiles/street_crates_v1.svg"/>
 </tile>
 <tile id="36">
  <image width="256" height="330" source="../../tiles/street_crates_v2.svg"/>
 </tile>
 <tile id="37">
  <image width="256" height="330" source="../../tiles/street_crates_v3.svg"/>
 </tile>
 <tile id="38">
  <image width="256" height="300" source="../../tiles/street_sign_v1.svg"/>
 </tile>
 <tile id="39">
  <image width="256" height="300" source="../../tiles/street_sign_v2.svg"/>
 </tile>
 <tile id="40">
  <image width="256" height="300" source="../../tiles/street_sign_v3.svg"/>
 </tile>
 <tile id="41">
  <image width="256" height="240" source="../../tiles/street_crate_v1.svg"/>
 </tile>
 <tile id="42">
  <image width="256" height="240" source="../../tiles/street_crate_v2.svg"/>
 </tile>
 <tile id="43">
  <image width="256" height="240" source="../../tiles/street_crate_v3.svg"/>
 </tile>
 <tile id="44">
  <image width="256" height="340" source="../../tiles/street_lamp_opposite_west_v1.svg"/>
 </tile>
 <tile id="45">
  <image width="256" height="340" source="../../tiles/street_lamp_opposite_west_v2.svg"/>
 </tile>
 <tile id="46">
  <image width="256" height="340" source="../../tiles/street_lamp_opposite_west_v3.svg"/>
 </tile>
 <tile id="47">
  <image width="256" height="340" source="../../tiles/street_lamp_opposite_east_v1.svg"/>
 </tile>
 <tile id="48">
  <image width="256" height="340" source="../../tiles/street_lamp_opposite_east_v2.svg"/>
 </tile>
 <tile id="49">
  <image width="256" height="340" source="../../tiles/street_lamp_opposite_east_v3.svg"/>
 </tile>
 <tile id="50">
  <image width="384" height="560" source="../../tiles/tree_blossom.svg"/>
 </tile>
 <tile id="51">
  <image width="256" height="460" source="../../tiles/tree_pine.svg"/>
 </tile>
</tileset>
